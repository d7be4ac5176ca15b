// What a prince tile shows: its card through the face, and the marks of each list's status.
#include <algorithm>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/TMyAccountDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserFavoritePrince.h"
#include "Classes/pelmora/data/deck/TUserDeck.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/hideout/DearnessBonusWork.h"
#include "Classes/pelmora/logic/CardLimitBreakLogic.h"
#include "Classes/pelmora/logic/CardSupporterLogic.h"
#include "Classes/pelmora/logic/CharacterTypeUtil.h"
#include "Classes/pelmora/logic/FavoritePrinceLogic.h"
#include "Classes/pelmora/logic/SortedCardContainer.h"
#include "Classes/pelmora/parts/common/PrinceFaceMini.h"
#include "Classes/pelmora/parts/prince/story/PrinceBookItem.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/2d/Sprite.h"
#include "engine/ui/ControlButton.h"

namespace {

// Loaded by showSlotBadge for both the deck editor and the favourite set, which differ only in the
// images put on it.
constexpr const char* kSlotBadgeLayout = "ccbi/parts/anim/prince/DeckBattleMemberBadge";

} // namespace

namespace {

// The slot badge an item adds over itself, found again by this tag.
constexpr int kSlotBadgeTag = 101;

// Hidden, in this order, before every status is shown.
const char* const kMarks[] = {"ccb_new",      "node_mask",     "img_base",   "img_lock",
                              "node_support", "node_member",   "img_select", "node_select",
                              "txt_msg",      "node_name",     "ccb_light",  "node_badge_base",
                              "node_profile", "node_favorite", "img_style",  "img_rea"};

constexpr const char* kDefaultTimeline = "Default Timeline";
// Started on node_select right after setSelectIconVisible has begun the default timeline, so that
// it takes over from that animation.
constexpr const char* kNoActionTimeline = "NoActionTimeline";

// The slot badges of the deck editor and of the favourite set, for slots 1 to 5.
const char* const kDeckSlotBadges[5] = {"images/ui/ico_00231.png", "images/ui/ico_00232.png",
                                        "images/ui/ico_00233.png", "images/ui/ico_00234.png",
                                        "images/ui/ico_00235.png"};
const char* const kFavoriteSlotBadges[5] = {"images/ui/ico_00231_1.png", "images/ui/ico_00232.png",
                                            "images/ui/ico_00233.png", "images/ui/ico_00234.png",
                                            "images/ui/ico_00235.png"};

using cnlang::lang;

long profileUserCardId() {
    return static_cast<long>(TMyAccountDao::selectMyTAccount().profileUserCardId);
}

// Guards the index slotNo - 1 into the five-image tables: slot 1 reads index 0 and slot 5 index 4,
// while 0 or 6 would read outside them. showSlotBadge does not check, so its callers ask here
// first.
bool inSlotRange(int slotNo) {
    return slotNo >= 1 && slotNo <= 5;
}

} // namespace

// Looked up by name on each call and not cached. The result can be null, so each caller here tests
// it and leaves the face alone without one.
PrinceFaceMini* PrinceBookItem::face() const {
    return getObjectAs<PrinceFaceMini>("ccb_prince");
}

// The button's position is relative to its parent, so the parent does the conversion. Without a
// button or parent the result is zero, which a caller cannot tell from a real position at the
// origin.
engine::Vec2 PrinceBookItem::getSelectBtnPosition() {
    engine::ControlButton* button = selectButton();
    if (!button || !button->getParent()) return engine::Vec2::ZERO;
    return button->getParent()->convertToWorldSpace(button->getPosition());
}

engine::Size PrinceBookItem::getSelectBtnSize() {
    engine::ControlButton* button = selectButton();
    return button ? button->getContentSize() : engine::Size();
}

void PrinceBookItem::setPrinceImgColor(const engine::Color3B& colour) {
    if (PrinceFaceMini* f = face()) f->setPrinceImgColor(colour);
}

// --- the card ---

void PrinceBookItem::setDispDataTuserCard(const TUserCard& card, ImprovedPageView* pageView,
                                          engine::TableView* tableView) {
    disappearParts();
    // _card, _isLove and _dearnessLevel must be set before setDispData, which draws the face from
    // them through setPrinceImg; set later, the face would show the previous card's values.
    _card = card;
    const bool isMaxLimitBreak = CardLimitBreakLogic::isMaxLimitBreak(_card);
    _isLove = CardLimitBreakLogic::isLove(_card);
    _dearnessLevel = DearnessBonusWork::getDearnessLevel(_card);
    setDispData(MCardDao::selectById(card.cardId), isMaxLimitBreak, pageView, tableView);
    if (PrinceFaceMini* f = face()) {
        // setDispData has just hidden the status, so it is turned on again here, after that call
        // and not before.
        f->setStatusVisible(true);
        f->setBeforeEvolutionBadge(CharacterTypeUtil::getType(card.cardId), card.characterSun,
                                   card.characterMoon);
    }
}

// Keeps the master data and the views, and draws the face without its status. The picture is
// chosen by _card, not by the master data passed in, so _card has to be set beforehand.
void PrinceBookItem::setDispData(const MCard& card, bool isMaxLimitBreak, ImprovedPageView* pageView,
                                 engine::TableView* tableView) {
    _master = card;
    _pageView = pageView;
    _tableView = tableView;
    if (PrinceFaceMini* f = face()) f->setStatusVisible(false);
    setPrinceImg(isMaxLimitBreak);
}

void PrinceBookItem::setPrinceImg(bool isMaxLimitBreak) {
    if (PrinceFaceMini* f = face())
        f->setPrinceImg(_card.cardId, isMaxLimitBreak, _isLove, _dearnessLevel, true);
}

void PrinceBookItem::updateCardInfo(CardListViewSortType sortType) {
    PrinceFaceMini* f = face();
    if (!f) return;
    // A count chosen by the user replaces the owned one in the first of the two count arguments:
    // with 7 owned and 3 selected the face gets 3 and 7, with none selected 7 and 7.
    f->setStatusForSort(static_cast<int>(sortType), _card,
                        DearnessBonusWork::getDearnessBonus(_dearnessLevel, _isLove), _card.cardLevel,
                        _card.maxCardLevel, _selectedCount != 0 ? _selectedCount : _card.cardCount,
                        _card.cardCount);
}

// Puts the style's picture in place of the one setPrinceImg chose, so it belongs after that call.
// Style 0 means no style: the picture is left alone and img_style is hidden.
void PrinceBookItem::applyPrinceStyle() {
    const std::int64_t style = _card.princeStyleId;
    if (style != 0)
        if (PrinceFaceMini* f = face())
            f->setImg("img_prince", PelmoraResourceUtil::getCardImagePath(style, 1));
    setNodeVisible("img_style", style != 0);
}

void PrinceBookItem::setAllInVisible() {
    disappearParts();
    // The face is not one of kMarks, so disappearParts leaves it showing and it needs its own
    // call.
    setNodeVisible("ccb_prince", false);
}

// --- marks ---

void PrinceBookItem::showMark(const char* member, bool visible, const char* timeline) {
    setNodeVisible(member, visible);
    // A mark being hidden needs no animation, and a null timeline shows the mark without starting
    // one.
    if (!visible || !timeline) return;
    // The animation starts over each time the mark is shown.
    if (auto* part = getObjectAs<PartsBase>(member)) part->runAnimationsForSequenceNamed(timeline, 0);
}

void PrinceBookItem::setMaskVisible(bool visible) {
    setNodeVisible("node_mask", visible);
}

void PrinceBookItem::setLockedIconVisible(bool visible) {
    setNodeVisible("img_lock", visible);
}

void PrinceBookItem::setLightVisible(bool visible) {
    showMark("ccb_light", visible, kDefaultTimeline);
}

void PrinceBookItem::setSelectIconVisible(bool visible) {
    showMark("node_select", visible, kDefaultTimeline);
}

void PrinceBookItem::setBadgeIconVisible(bool visible) {
    setNodeVisible("node_badge_base", visible);
    if (!visible) return;
    // Fetched when the badge is shown, so that setWarehouseStatus can write the number into it
    // straight after this call. Hiding returns earlier and leaves the old pointer in place.
    _badgePart = getObjectAs<PartsBase>("node_badge");
    if (_badgePart) _badgePart->runAnimationsForSequenceNamed(kDefaultTimeline, 0);
}

void PrinceBookItem::setSupportIconVisible(bool visible) {
    showMark("node_support", visible, kDefaultTimeline);
}

void PrinceBookItem::setMemberIconVisible(bool visible) {
    showMark("node_member", visible, kDefaultTimeline);
}

void PrinceBookItem::setProfileIconVisible(bool visible) {
    showMark("node_profile", visible, kDefaultTimeline);
}

void PrinceBookItem::setFavoriteIconVisible(bool visible) {
    showMark("node_favorite", visible, kDefaultTimeline);
}

void PrinceBookItem::setRemoveIconVisible(bool visible) {
    showMark("node_name", visible, kDefaultTimeline);
    // Written on hiding as well, as long as node_name exists. A caller that wants another text
    // must set it after this call, as showRemoveButton does.
    if (getObject("node_name")) setText("txt_name", lang("02358"));
}

void PrinceBookItem::setNewIconVisible(bool visible) {
    showMark("ccb_new", visible, "idle");
}

void PrinceBookItem::disappearParts() {
    for (const char* mark : kMarks)
        setNodeVisible(mark, false);
    // The slot badge is a child added in code, which the name list above does not cover. It is
    // hidden and not removed, so showSlotBadge can use it again.
    if (engine::Node* badge = getChildByTag(kSlotBadgeTag)) badge->setVisible(false);
}

// Sets a fixed group of marks for the type without calling disappearParts, so others, such as
// node_profile or txt_msg, keep their visibility. Without a table view the lock is the one mark
// that can show: DISP_TYPE_MASKED_MEMBER gives mask and member mark inside a table and neither
// outside it.
void PrinceBookItem::changeDispType(DispType type) {
    _dispType = type;
    const bool tv = _tableView != nullptr;
    setNodeVisible(
        "node_mask",
        (type == DISP_TYPE_MASKED_MEMBER || type == DISP_TYPE_UNAVAILABLE || type == DISP_TYPE_MASKED) && tv);
    setNodeVisible("img_base", type == DISP_TYPE_BASE && tv);
    setNodeVisible("img_lock", type == DISP_TYPE_UNAVAILABLE);
    setNodeVisible("node_support", false);
    setNodeVisible("node_member", (type == DISP_TYPE_MEMBER || type == DISP_TYPE_MASKED_MEMBER) && tv);
    // _badgeNumbered chooses between the plain selection mark and the numbered badge, so the two
    // are never shown together here.
    setNodeVisible("node_select", type == DISP_TYPE_SELECTED && tv && !_badgeNumbered);
    setNodeVisible("node_badge_base", type == DISP_TYPE_SELECTED && tv && _badgeNumbered);
}

// Reads the row again by the same id to pick up changes such as the lock. _isLove and
// _dearnessLevel are not worked out again; setDispDataTuserCard does that.
void PrinceBookItem::reloadCard() {
    _card = TUserCardDao::selectById(_card.userCardId);
}

// Turns the lock on but never off; for an unlocked card it relies on disappearParts having hidden
// the icon.
void PrinceBookItem::setPrinceStatus() {
    if (_card.protectionExists == CARD_PROTECTION_LOCKED) setLockedIconVisible(true);
}

// Searches the slots of all decks and stops at the first match. The test against 0 keeps an empty
// slot from matching a tile whose card has been reset to id 0.
bool PrinceBookItem::isBattleMembers() const {
    auto [it, end] = TUserDeckDao::selectAll();
    for (; it != end; ++it)
        for (const TUserDeckCard& slot : it->second.deckCardList)
            if (slot.userCardId != 0 && slot.userCardId == _card.userCardId) return true;
    return false;
}

// --- the statuses ---

void PrinceBookItem::showReason(const char* textId) {
    // The status methods that lead here have already run disappearParts, so the mask and the
    // reason stand alone.
    _dispType = DISP_TYPE_UNAVAILABLE;
    setMaskVisible(true);
    setText("txt_msg", lang(textId));
    setNodeVisible("txt_msg", true);
}

// Decides whether a card outside the deck could go into slotNo, and shows a reason if not. When
// neither reason applies, the tile keeps the DISP_TYPE_NORMAL its caller has set.
void PrinceBookItem::deckStatusOfNonMember(const TUserDeck& deck, int slotNo) {
    int othersCost = 0;
    bool samePrince = false;
    for (const TUserDeckCard& slot : deck.deckCardList) {
        const std::int64_t cardId = TUserCardDao::selectById(slot.userCardId).cardId;
        // Compared by card id, so a second copy of the same prince is refused although its user
        // card id differs. The edited slot takes part in this test too.
        if (slot.userCardId != 0 && cardId == _card.cardId) samePrince = true;
        // The edited slot is left out of the cost, since its card would give way to this one.
        if (slot.slotNo != slotNo) saturate::addTo(othersCost, MCardDao::selectById(cardId).cost);
    }
    // Checked before the cost, so a prince that fails both tests shows this reason alone.
    if (samePrince) {
        showReason("02356");
        return;
    }
    const int limit = TMyAccountDao::selectMyTAccount().attackCostLimit;
    // Reaching the limit exactly is allowed: with a limit of 100 and 80 in the other slots, a card
    // of cost 20 passes and one of 21 shows the reason.
    if (limit < saturate::add(othersCost, MCardDao::selectById(_card.cardId).cost)) showReason("02357");
}

namespace {
// The pointer leads into the deck's own list, so it must not outlive the deck or a change to that
// list. Id 0 is turned away first, or a tile without a card would match an empty slot.
const TUserDeckCard* memberOf(const TUserDeck& deck, std::int64_t userCardId) {
    if (userCardId == 0) return nullptr;
    for (const TUserDeckCard& slot : deck.deckCardList)
        if (slot.userCardId == userCardId) return &slot;
    return nullptr;
}
} // namespace

// Status for choosing the card of one slot. When slot 2 is edited, a card in slot 4 gets the
// member mark and cannot be chosen, while the card in slot 2 gets the selection mark and, unless
// it is the leader, the remove button.
void PrinceBookItem::setDeckStatus(const TUserDeck& deck, int slotNo) {
    disappearParts();
    _dispType = DISP_TYPE_NORMAL;
    const TUserDeckCard* member = memberOf(deck, _card.userCardId);
    if (!member) {
        deckStatusOfNonMember(deck, slotNo);
        return;
    }
    setMaskVisible(true);
    if (member->slotNo != slotNo) {
        _dispType = DISP_TYPE_UNAVAILABLE;
        setMemberIconVisible(true);
    } else if (member->leaderFlg == 1) {
        // The leader cannot leave its slot.
        _dispType = DISP_TYPE_UNAVAILABLE;
        setSelectIconVisible(true);
    } else {
        _dispType = DISP_TYPE_SELECTED;
        setSelectIconVisible(true);
        setRemoveIconVisible(true);
    }
}

// Needs slotNo from 1 to 5, as it indexes the images without a check; slot 3 takes images[2].
void PrinceBookItem::showSlotBadge(int slotNo, const char* const (&images)[5]) {
    // The badge of an earlier call is reused, so a tile never gathers several. The cast gives null
    // both when there is no such child and when it is of another kind, and a new badge is then
    // loaded.
    auto* badge = dynamic_cast<PartsBase*>(getChildByTag(kSlotBadgeTag));
    if (!badge) {
        badge = dynamic_cast<PartsBase*>(PartsBase::loadUI(kSlotBadgeLayout));
        if (!badge) return; // no badge; the rest of the status still shows
        badge->setTag(kSlotBadgeTag);
        addChild(badge);
    }
    badge->setVisible(true);
    badge->setImg("_badgeSprite", images[slotNo - 1]);
    badge->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Centred across the tile, 5 units above its bottom edge.
    badge->setPosition(engine::Vec2(getContentSize().width / 2, 5));
    badge->runAnimationsForSequenceNamed("ActionFlashing", 0);
}

void PrinceBookItem::showRemoveButton(bool editedSlot) {
    // Must come first, because it writes text 02358 itself and would overwrite the 02359 chosen
    // below for a slot other than the edited one.
    setRemoveIconVisible(true);
    setText("txt_name", lang(editedSlot ? "02358" : "02359"));
    setImg("btnImage", editedSlot ? "images/ui/btn_00253.png" : "images/ui/btn_00015.png");
    setNodeScale("btnImage", 0.85f, editedSlot ? 0.75f : 0.85f);
}

// Status for editing the whole deck at once. Unlike setDeckStatus, it shows a member of whatever
// slot as selected, without a mask and without a special case for the leader; the slot badge tells
// the slots apart.
void PrinceBookItem::setAtOnceDeckStatus(const TUserDeck& deck, int editSlotNo) {
    disappearParts();
    _dispType = DISP_TYPE_NORMAL;
    const TUserDeckCard* member = memberOf(deck, _card.userCardId);
    if (!member) {
        deckStatusOfNonMember(deck, editSlotNo);
        return;
    }
    setSelectIconVisible(true);
    if (auto* select = getObjectAs<PartsBase>("node_select"))
        select->runAnimationsForSequenceNamed(kNoActionTimeline, 0);
    _dispType = DISP_TYPE_SELECTED;
    // A member with a slot number outside 1 to 5 stays selected but gets neither badge nor remove
    // button.
    if (!inSlotRange(member->slotNo)) return;
    showSlotBadge(member->slotNo, kDeckSlotBadges);
    // An editSlotNo of 0 means that no slot is being edited, so there is nothing to remove from.
    if (editSlotNo > 0) showRemoveButton(member->slotNo == editSlotNo);
}

void PrinceBookItem::resetDeckAtOnceBase() {
    disappearParts();
    _dispType = DISP_TYPE_NORMAL;
    // An empty card has id 0, which memberOf and isBattleMembers refuse to match, so the tile
    // counts as belonging to no deck.
    _card = TUserCard();
    _dearnessLevel = 0;
    _isLove = false;
}

void PrinceBookItem::setDispDataFavoritePrince(const TUserFavoritePrince& favorite,
                                               std::int64_t profileUserCardId, int editSlotNo,
                                               bool editingProfile) {
    disappearParts();
    _dispType = DISP_TYPE_NORMAL;
    // Id 0 is excluded here and in the search below, so a tile without a card matches neither an
    // unset profile nor an empty entry of the set.
    const bool isProfile = _card.userCardId != 0 && _card.userCardId == profileUserCardId;
    auto entry = std::find_if(favorite.cardJson.begin(), favorite.cardJson.end(), [this](const auto& e) {
        return _card.userCardId != 0 && e.userCardId == _card.userCardId;
    });
    if (entry != favorite.cardJson.end() && inSlotRange(entry->slotNo)) {
        // For a prince in the set, the profile mark takes precedence over the slot badge. One that
        // is not the profile gets no mark while the profile is being edited and stays
        // DISP_TYPE_NORMAL, as it may still be picked.
        if (isProfile) {
            _dispType = DISP_TYPE_SELECTED;
            setProfileIconVisible(true);
            // While the profile is edited the button always has its edited-slot look. Otherwise
            // the slot decides: with editSlotNo 2, a profile prince in slot 2 gets that look and
            // one in slot 4 the other.
            if (editingProfile || editSlotNo > 0)
                showRemoveButton(editingProfile || entry->slotNo == editSlotNo);
        } else if (!editingProfile) {
            _dispType = DISP_TYPE_SELECTED;
            showSlotBadge(entry->slotNo, kFavoriteSlotBadges);
            if (editSlotNo > 0) showRemoveButton(entry->slotNo == editSlotNo);
        }
    } else if (isProfile && editSlotNo == 0) {
        // The profile prince outside the set is marked as long as no slot is edited; during a slot
        // edit it goes through the same-prince test below like other cards.
        _dispType = DISP_TYPE_SELECTED;
        setProfileIconVisible(true);
        if (editingProfile) showRemoveButton(true);
    } else if (editSlotNo > 0 && !editingProfile &&
               std::any_of(favorite.cardJson.begin(), favorite.cardJson.end(),
                           [this](const auto& e) { return e.cardId == _card.cardId; })) {
        // Another copy of this prince already holds a place in the set, so this one cannot be
        // added.
        showReason("02356");
    }
    if (_dispType == DISP_TYPE_SELECTED) {
        setSelectIconVisible(true);
        if (auto* select = getObjectAs<PartsBase>("node_select"))
            select->runAnimationsForSequenceNamed(kNoActionTimeline, 0);
    }
}

// The cases are tried in order and the first that fits wins: in use, locked, selected, then
// selection full. Among the uses, profile comes before favourite, member and supporter, so a
// prince with several shows one mark.
void PrinceBookItem::setGoodbyStatus(long userCardId, bool locked, bool member, bool profile, bool favorite,
                                     bool selected, bool selectionFull, int selectedCount) {
    disappearParts();
    _dispType = DISP_TYPE_NORMAL;
    // The count frame is not in kMarks, so disappearParts does not reach it and it would stay from
    // the tile's previous card.
    setNodeVisible("node_selected_count_base", false);
    if (profile || favorite || member || CardSupporterLogic::isCurrentSupporterCard(userCardId)) {
        _dispType = DISP_TYPE_UNAVAILABLE;
        setMaskVisible(true);
        if (profile)
            setProfileIconVisible(true);
        else if (favorite)
            setFavoriteIconVisible(true);
        else if (member)
            setMemberIconVisible(true);
        else
            setSupportIconVisible(true);
    } else if (locked) {
        // A locked prince is masked but keeps DISP_TYPE_NORMAL, unlike one in use.
        setMaskVisible(true);
        setLockedIconVisible(true);
    } else if (selected) {
        setMaskVisible(false);
        setNodeVisible("node_selected_count_base", true);
        setNodeVisible("node_selected_count", true);
        // A prince that goes as a whole shows the frame without a count.
        const bool whole = MCardDao::selectById(_card.cardId).deckAssignType != 0;
        setNodeVisible("node_base", !whole);
        if (!whole) setText("txt_count", PelmoraFormat::format("x%d", selectedCount));
    } else if (selectionFull) {
        // Reached by unselected princes alone, so those already chosen stay unmasked when the
        // selection is full.
        setMaskVisible(true);
    }
}

// Changes the lock icon and leaves the mask as it is; updateLockStatusEx_wemdolq also works out
// the mask.
void PrinceBookItem::updateLockStatus_wemdolq() {
    reloadCard();
    setLockedIconVisible(_card.protectionExists == CARD_PROTECTION_LOCKED);
}

void PrinceBookItem::updateLockStatusEx_wemdolq() {
    reloadCard();
    _freeAgain = false;
    if (_card.protectionExists == CARD_PROTECTION_LOCKED) {
        setLockedIconVisible(true);
        setMaskVisible(true);
        return;
    }
    setLockedIconVisible(false);
    const long id = static_cast<long>(_card.userCardId);
    // A prince that may not go stays masked without its lock.
    const bool kept = isBattleMembers() || FavoritePrinceLogic::isFavoritePrince(id) ||
                      CardSupporterLogic::isCurrentSupporterCard(id);
    setMaskVisible(kept);
    // Set when the prince has lost its lock and nothing else keeps it. takeFreeAgain hands this on
    // once and clears it.
    _freeAgain = !kept;
}

bool PrinceBookItem::takeFreeAgain() {
    const bool was = _freeAgain;
    _freeAgain = false;
    return was;
}

void PrinceBookItem::setWarehouseStatus(long userCardId, bool lockIcon, bool battleMember, int badgeNo,
                                        bool masked, ImprovedPageView* pageView, bool inPageView) {
    disappearParts();
    setLockedIconVisible(lockIcon);
    _dispType = DISP_TYPE_NORMAL;
    // Holds the setter of the one mark to show, picked by precedence: profile, favourite, battle
    // member, supporter. It stays null for a prince that is in none of these uses.
    void (PrinceBookItem::*mark)(bool) = nullptr;
    if (profileUserCardId() == userCardId)
        mark = &PrinceBookItem::setProfileIconVisible;
    else if (FavoritePrinceLogic::isFavoritePrince(userCardId))
        mark = &PrinceBookItem::setFavoriteIconVisible;
    else if (battleMember)
        mark = &PrinceBookItem::setMemberIconVisible;
    else if (CardSupporterLogic::isCurrentSupporterCard(userCardId))
        mark = &PrinceBookItem::setSupportIconVisible;
    if (mark) {
        _dispType = DISP_TYPE_UNAVAILABLE;
        setMaskVisible(true);
        (this->*mark)(true);
        // The mark takes the place of the lock icon that was set at the top for a locked prince.
        setLockedIconVisible(false);
    } else if (badgeNo != 0) {
        setMaskVisible(false);
        if (_badgeNumbered) {
            setBadgeIconVisible(true);
            // The number goes to the badge part if setBadgeIconVisible has just found one, else to
            // a num_badge of the tile itself.
            if (_badgePart)
                _badgePart->setText("num_badge", std::to_string(badgeNo));
            else
                setText("num_badge", std::to_string(badgeNo));
        } else {
            setSelectIconVisible(true);
        }
    } else if (masked) {
        setMaskVisible(true);
    }
    // Has to follow disappearParts, which hides img_style; this shows it again for a prince with a
    // style.
    applyPrinceStyle();
    _pageView = pageView;
    _inPageView = inPageView;
}

// Picks one mark in the same order as setWarehouseStatus, but the mask and the lock come straight
// from the caller, so a marked prince can show its lock as well.
void PrinceBookItem::setEvolutionStatus(bool member, bool light, bool mask, bool locked) {
    disappearParts();
    setLightVisible(light);
    const long userCardId = static_cast<long>(_card.userCardId);
    if (profileUserCardId() == userCardId)
        setProfileIconVisible(true);
    else if (FavoritePrinceLogic::isFavoritePrince(userCardId))
        setFavoriteIconVisible(true);
    else if (member)
        setMemberIconVisible(true);
    else if (CardSupporterLogic::isCurrentSupporterCard(userCardId))
        setSupportIconVisible(true);
    setMaskVisible(mask);
    setLockedIconVisible(locked);
}

void PrinceBookItem::setSupportStatus(long supporterUserCardId) {
    disappearParts();
    _dispType = DISP_TYPE_NORMAL;
    // Tiles other than the current supporter end here, cleared and DISP_TYPE_NORMAL.
    if (supporterUserCardId != _card.userCardId) return;
    _dispType = DISP_TYPE_SELECTED;
    setMaskVisible(true);
    setSelectIconVisible(true);
}

void PrinceBookItem::setBattleResultStatus(const TUserCard& card, bool isNew) {
    setNewIconVisible(isNew);
    setDispDataTuserCard(card, nullptr, nullptr);
    // Reads the card and dearness level that setDispDataTuserCard has just stored, so it must come
    // after it.
    updateCardInfo(CardListViewSortType::Level);
}
