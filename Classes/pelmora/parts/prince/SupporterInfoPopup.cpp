/*
 * Sorts a player's supporters into slots by attribute, shows them in a SupporterEditList and fills
 * a detail area for the selected slot. setDispData drives the setup: it wires the tabs, builds the
 * slot map, hands the map to the list and draws the details. After that, taps on thumbnails and
 * tabs change _selectedSlot and _isPrinceTab, and the show methods redraw from these two through
 * selectedSupporter. The supporters are held as plain pointers and read again at each redraw or
 * tap, so they have to stay alive as long as the popup is in use.
 */
#include "Classes/pelmora/parts/prince/SupporterInfoPopup.h"

#include <string>

#include "Classes/pelmora/Config/ConfigSupporter.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MCvDao.h"
#include "Classes/pelmora/data/MCvInsideDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillLevelDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/logic/CardSkillLogic.h"
#include "Classes/pelmora/logic/MemopiSkillLogic.h"
#include "Classes/pelmora/parts/common/LentPrinceNumbers.h"
#include "Classes/pelmora/parts/common/MemopiRarityStars.h"
#include "Classes/pelmora/parts/common/MemopiThumbnailViewItem.h"
#include "Classes/pelmora/parts/common/PrinceRarityStars.h"
#include "Classes/pelmora/parts/common/PrinceThumbnailViewItem.h"
#include "Classes/pelmora/parts/prince/PrinceSkillPopup.h"
#include "Classes/pelmora/parts/prince/SupporterEditList.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSkillPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiTab.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"

namespace {
using lentprince::comma;
using lentprince::ratio;

using cnlang::lang;
} // namespace

// Static, so the choice survives the popup and is shared by all instances; the first one opens on
// the prince tab.
bool SupporterInfoPopup::_isPrinceTab = true;

SupporterInfoPopup* SupporterInfoPopup::create() {
    return engine::createAutoreleased<SupporterInfoPopup>();
}

SupporterInfoPopup* SupporterInfoPopup::createPopup() {
    // The cast yields null if the loaded root is not a SupporterInfoPopup, so callers have to
    // check the result.
    return dynamic_cast<SupporterInfoPopup*>(PartsBase::loadUI(kLayout));
}

SupporterInfoPopup* SupporterInfoPopup::createPopup(const std::vector<ConfigSupporter*>& supporters) {
    SupporterInfoPopup* popup = createPopup();
    if (popup) popup->setDispData(supporters);
    return popup;
}

// Gives back the reference taken when the list was bound.
SupporterInfoPopup::~SupporterInfoPopup() {
    if (_supporterEditList) _supporterEditList->release();
}

// Binds the slot list itself and leaves all other names to the base. It returns true even for a
// node of the wrong kind, so that the name counts as handled and does not reach the base as well.
bool SupporterInfoPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                   engine::Node* node) {
    if (name && std::string(name) == "supporter_edit_list") {
        // Set before the cast: a node of the wrong kind is reported right here, and
        // reportMissingMembers must not report it a second time as missing.
        _supporterEditListOffered = true;
        auto* list = dynamic_cast<SupporterEditList*>(node);
        if (!list) {
            layoutmembers::reportAssertion(kSourcePath, __LINE__);
            return true;
        }
        // The new list is retained before the old one is released, so binding the same node twice
        // cannot drop its last reference in between.
        list->retain();
        if (_supporterEditList) _supporterEditList->release();
        _supporterEditList = list;
        return true;
    }
    return PartsBase::onAssignCCBMemberVariable(target, name, node);
}

// The list is kept outside the name map, so the base's check cannot see it left out.
void SupporterInfoPopup::reportMissingMembers() const {
    if (!_supporterEditListOffered) layoutmembers::reportAssertion(kSourcePath, __LINE__);
}
// The constant exists for its initializer, which registers the check during static initialization,
// before any popup is made.
[[maybe_unused]] const bool kSupporterInfoPopupCheckRegistered =
    layoutmembers::registerOwnCheck<SupporterInfoPopup>();

void SupporterInfoPopup::completedAnimationSequenceNamed(const char* sequence) {
    if (sequence && std::string(sequence) == "end") {
        // The callback or removeFromParent may drop the last outside reference; this one keeps the
        // popup alive until the method returns.
        engine::RefPtr<SupporterInfoPopup> keep(this);
        // With a callback set, the popup does not remove itself: taking it off the screen is then
        // up to the callback.
        if (_callbackOnClosed)
            _callbackOnClosed(this);
        else
            removeFromParent();
        return;
    }
    PartsBase::completedAnimationSequenceNamed(sequence);
}

void SupporterInfoPopup::btnEvent(engine::Ref* sender, unsigned int event) {
    if (getIsMovePage() || !sender) return;
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    // A release outside the button counts as well as one inside; other events are dropped.
    if (!button || (event != kTouchUpInside && event != kTouchUpOutside)) return;
    const std::string& name = button->getName();
    if (name == "btn_close") {
        setIsMovePage(true); // every later button is ignored
        // A close callback replaces the default completely, so it has to see to the sound and the
        // hiding itself.
        if (_callbackOnClose) {
            _callbackOnClose(this);
            return;
        }
        PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
        hide(0);
    } else if (name == "btn_skill_detail") {
        if (_callbackOnSkillDetail) _callbackOnSkillDetail(this);
    } else if (name == "btn_memopi_skill_detail") {
        if (_callbackOnMemopiSkillDetail) _callbackOnMemopiSkillDetail(this);
    } else {
        PartsBase::btnEvent(sender, event);
    }
}

// Looks only at direct children of the screen and stops at the first popup found, asking the two
// skill popups before the supporter popup. The screen must not be null. On false, the key is still
// unused and the caller can act on it.
bool passBackKeyToPrincePopups(engine::Node* screen, const std::string& supporterPopupName) {
    if (auto* skills = dynamic_cast<PrinceSkillPopup*>(screen->getChildByName(PrinceSkillPopup::kNodeName))) {
        skills->keyBackClicked();
        return true;
    }
    if (auto* memopi = dynamic_cast<MemopiSkillPopup*>(screen->getChildByName(MemopiSkillPopup::kNodeName))) {
        memopi->keyBackClicked();
        return true;
    }
    if (auto* supporters = dynamic_cast<SupporterInfoPopup*>(screen->getChildByName(supporterPopupName))) {
        supporters->keyBackClicked();
        return true;
    }
    return false;
}

// A skill popup opened over this one takes the key first, so one press closes one layer at a time.
void SupporterInfoPopup::keyBackClicked() {
    if (auto* popup = dynamic_cast<PrinceSkillPopup*>(getChildByName(PrinceSkillPopup::kNodeName))) {
        popup->keyBackClicked();
        return;
    }
    if (auto* popup = dynamic_cast<MemopiSkillPopup*>(getChildByName(MemopiSkillPopup::kNodeName))) {
        popup->keyBackClicked();
        return;
    }
    // Going through the button's event gives the back key the same lock, callback and sound as a
    // tap on close.
    invokeButtonEvent("btn_close");
}

void SupporterInfoPopup::setDispData(const std::vector<ConfigSupporter*>& supporters) {
    // Too many supporters are refused before anything is touched, so the popup keeps what it
    // showed before. Eight entries are refused even if some are null or belong to no slot.
    if (supporters.size() > static_cast<std::size_t>(kSlotCount)) {
        engine::log(engine::LogLevel::Error, "SupporterInfoPopup: %zu supporters for %d slots",
                    supporters.size(), kSlotCount);
        return;
    }
    setNodeVisible("node_unselected", false);
    _selectedSlot = 1;
    setTab();
    // The map has to be built before the next two calls, which read it for the thumbnails and for
    // the details.
    initAttributeSupportInfo(supporters);
    setSupport();
    showSupporterInfo();
}

void SupporterInfoPopup::setTab() {
    auto* tab = getObjectAs<MemopiTab>("memopi_tab");
    if (!tab) return;
    const auto prince = createPrinceTabTouchedCallback();
    const auto memopi = createMemopiTabTouchedCallback();
    // The callbacks are captured by value because the locals end with this method while the tab
    // keeps the lambdas.
    tab->callbackOnPrinceTab = [prince](engine::ControlButton*) { prince(); };
    tab->callbackOnMemopiTab = [memopi](engine::ControlButton*) { memopi(); };
    // The button of the tab shown is off, the other one on.
    tab->setPrinceTabActive(!_isPrinceTab);
}

// Rebuilds the map and both id lists from scratch, indexed by attributeSupportType. If two
// supporters have the same type, the later one wins in all three.
void SupporterInfoPopup::initAttributeSupportInfo(const std::vector<ConfigSupporter*>& supporters) {
    _supportersBySlot.clear();
    _princeIds.assign(kSlotCount, 0);
    _memopiIds.assign(kSlotCount, 0);
    for (const ConfigSupporter* s : supporters) {
        if (!s) continue;
        const int i = s->attributeSupportType;
        // 99 and other values outside the slots: not an attribute supporter.
        if (i < 0 || i >= kSlotCount) continue;
        // Type 2, for example, fills index 2 of both lists and key 2 of the map, which is slot
        // number 3 on screen.
        _princeIds[i] = s->supportCardDto.userCardId;
        _memopiIds[i] = s->supportMemoryPiece.userMemoryPieceId;
        _supportersBySlot[i] = s;
    }
}

// Starts again at slot 1 and marks it only in the row of the current tab. Without a bound list
// nothing is wired, but the details can still be drawn.
void SupporterInfoPopup::setSupport() {
    _selectedSlot = 1;
    if (!_supporterEditList) return;
    // Must come before changeView, because this call records the row positions that changeView
    // moves the rows to.
    _supporterEditList->setDispData(_supportersBySlot);
    _supporterEditList->setPrinceTapCallback(
        [this](PrinceThumbnailViewItem* item, int n) { onPrinceTapped(item, n); });
    _supporterEditList->setMemopiTapCallback(
        [this](MemopiThumbnailViewItem* item, int n) { onMemopiTapped(item, n); });
    if (_isPrinceTab)
        setPrinceSelected(1, true);
    else
        setMemopiSelected(1, true);
    _supporterEditList->changeView(_isPrinceTab);
}

// A tap on the prince row while the memory-piece tab is shown switches tabs first. Say memory
// piece 5 is selected and prince 3 is tapped: switchTab unmarks piece 5, selects slot 1 and marks
// prince 1; callbackOnPrinceClicked then unmarks prince 1 and marks prince 3, and showPrinceInfo
// draws slot 3.
void SupporterInfoPopup::onPrinceTapped(PrinceThumbnailViewItem* item, int n) {
    if (!_isPrinceTab) {
        createPrinceTabTouchedCallback()();
        // The switch came from a thumbnail and not from the tab bar, so the bar's buttons have to
        // be brought in line here.
        if (auto* tab = getObjectAs<MemopiTab>("memopi_tab")) tab->setMemopiTabActive(true);
    }
    callbackOnPrinceClicked(item, n);
    showPrinceInfo();
}

// Mirror of onPrinceTapped for the other row: switch if needed, move the mark, then redraw for the
// tapped slot.
void SupporterInfoPopup::onMemopiTapped(MemopiThumbnailViewItem* item, int n) {
    if (_isPrinceTab) {
        createMemopiTabTouchedCallback()();
        if (auto* tab = getObjectAs<MemopiTab>("memopi_tab")) tab->setPrinceTabActive(true);
    }
    callbackOnMemopiClicked(item, n);
    showMemopiInfo();
}

// Both tab callbacks toggle and do not set a fixed tab. This relies on the button of the tab shown
// being off; a call from it would switch to the other tab.
std::function<void()> SupporterInfoPopup::createPrinceTabTouchedCallback() {
    return [this] { switchTab(); };
}

std::function<void()> SupporterInfoPopup::createMemopiTabTouchedCallback() {
    return [this] { switchTab(); };
}

// Marks a slot by its select image and a slightly larger scale. It does nothing when the list or
// the thumbnail is missing, so callers need no checks of their own.
void SupporterInfoPopup::setPrinceSelected(int n, bool on) {
    if (!_supporterEditList) return;
    PrinceThumbnailViewItem* item = _supporterEditList->getPrinceThumbnail(n);
    if (!item) return;
    item->setNodeVisible("img_select", on);
    item->setScale(on ? 1.05f : 1.0f);
}

void SupporterInfoPopup::setMemopiSelected(int n, bool on) {
    if (!_supporterEditList) return;
    MemopiThumbnailViewItem* item = _supporterEditList->getMemopiThumbnail(n);
    if (!item) return;
    item->setNodeVisible("img_select", on);
    item->setScale(on ? 1.05f : 1.0f);
}

void SupporterInfoPopup::callbackOnPrinceClicked(PrinceThumbnailViewItem* item, int n) {
    // The old mark goes first, so a second tap on the selected slot ends with the mark on.
    setPrinceSelected(_selectedSlot, false);
    _selectedSlot = n;
    // The slot is already changed at this point, so the details follow the tap even when no
    // thumbnail came with it.
    if (!item) return;
    item->setNodeVisible("img_select", true);
    item->setScale(1.05f);
}

void SupporterInfoPopup::callbackOnMemopiClicked(MemopiThumbnailViewItem* item, int n) {
    setMemopiSelected(_selectedSlot, false);
    _selectedSlot = n;
    if (!item) return;
    item->setNodeVisible("img_select", true);
    item->setScale(1.05f);
}

// Flips the tab, goes back to slot 1 and redraws. The flag is flipped first because everything
// after it reads the new value.
void SupporterInfoPopup::switchTab() {
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    _isPrinceTab = !_isPrinceTab;
    setNodeVisible("node_prince", _isPrinceTab);
    setNodeVisible("node_memopi", !_isPrinceTab);
    setNodeVisible("node_unselected", false);
    // The row being left has its mark at this slot. Going from prince 4 to the memory pieces,
    // before is 4: the details show slot 1, prince 4 is unmarked and memory piece 1 is marked.
    const int before = _selectedSlot;
    _selectedSlot = 1;
    // Runs after the visibility calls above because it has the last word: for an empty slot it
    // hides the tab's node again and shows node_unselected.
    showSupporterInfo();
    if (_isPrinceTab) {
        setMemopiSelected(before, false);
        setPrinceSelected(1, true);
    } else {
        setPrinceSelected(before, false);
        setMemopiSelected(1, true);
    }
    if (_supporterEditList) _supporterEditList->changeView(_isPrinceTab);
}

void SupporterInfoPopup::showSupporterInfo() {
    if (_isPrinceTab)
        showPrinceInfo();
    else
        showMemopiInfo();
}

// Turns the slot number into the map key: slot 3 reads key 2. The initial slot 0 gives key -1,
// which the map never holds, so the result is null before any data is set, as it is for an empty
// slot.
const ConfigSupporter* SupporterInfoPopup::selectedSupporter() const {
    auto found = _supportersBySlot.find(_selectedSlot - 1);
    return found == _supportersBySlot.end() ? nullptr : found->second;
}

void SupporterInfoPopup::showPrinceInfo() {
    setNodeVisible("node_memopi", false);
    const ConfigSupporter* s = selectedSupporter();
    // Three cases count as empty: no supporter in the slot, no user card, or a card id the card
    // table does not know. The last test protects the selectById below.
    if (!s || s->supportCardDto.userCardId == 0 || !MCardDao::isById(s->supportCardDto.cardId)) {
        setNodeVisible("node_prince", false);
        setNodeVisible("node_unselected", true);
        return;
    }
    setNodeVisible("node_prince", true);
    setNodeVisible("node_unselected", false);
    setUpPrinceThumbnail();
    const TUserCard& userCard = s->supportCardDto;
    const MCard& card = MCardDao::selectById(userCard.cardId);
    setImg("img_attr", PelmoraResourceUtil::getCardAttrImagePath(card.attr, 1));
    // The layout has two star parts in the same role; one is shown and only that one gets the
    // rarity.
    setNodeVisible("ccb_prince_rare", !s->isLeaderLimitBreakMax);
    setNodeVisible("ccb_prince_limit_break_rare", s->isLeaderLimitBreakMax);
    if (auto* stars = getObjectAs<PrinceRarityStars>(s->isLeaderLimitBreakMax ? "ccb_prince_limit_break_rare"
                                                                              : "ccb_prince_rare"))
        stars->setRarity(card.rare);
    setText("txt_prince_name", card.name);
    setText("txt_prince_nickname", card.shortDetail);
    setCardCvName(userCard.cardId);
    showLentPrinceNumbers(*this, userCard, card, s->dearnessLevel, s->isLove);
    setNodeVisible("node_style", userCard.princeStyleId != 0);
    setNodeVisible("img_heart", s->isLove);
    // Level 0 hides the label, although its text is set either way.
    setNodeVisible("_dearnessLevelLabel", s->dearnessLevel > 0);
    setText("_dearnessLevelLabel", std::to_string(s->dearnessLevel));

    // cut1 and cut2 collect whether either skill text was too long for its box; one of them is
    // enough to show node_skill_detail at the end.
    bool cut1 = false;
    const std::vector<TUserCardSkill> specific = CardSkillLogic::findSpecificSkill(userCard);
    if (specific.empty()) {
        // Without a skill the detail text is cleared too, or the text of the slot shown before
        // would remain.
        setText("txt_prince_skill_name", lang("03085"));
        setText("txt_prince_skill_detail", "");
        setNodeVisible("node_prince_skill_piece", false);
    } else {
        // Only the first skill found is shown; the reference points into specific, which lives
        // until the method ends.
        const TUserCardSkill& skill = specific.front();
        setNodeVisible("node_prince_skill_piece", true);
        const MCardSkill& row = MCardSkillDao::selectById(skill.skillId);
        setText("txt_prince_skill_name", row.skillName);
        cut1 = setEllipsisTextWithIsTextOverBoxWidth("txt_prince_skill_detail", row.skillDetail, 2);
        setImg("img_skill_attr", PelmoraResourceUtil::getCardAttrImagePath(card.attr, 0));
        setText("txt_piece_num",
                PelmoraFormat::format(
                    lang("03084"),
                    MCardSkillLevelDao::selectById(skill.skillId, skill.skillLevel).activeConditionNum));
        setText("txt_lv_num", ratio(skill.skillLevel, CardSkillLogic::getMaxSkillLevel(skill.skillId, 1)));
    }
    bool cut2 = false;
    const std::vector<TUserCardSkill> leader = CardSkillLogic::findLeaderSkill(userCard);
    if (leader.empty()) {
        setText("txt_support_skill_name", lang("03085"));
        setText("txt_support_skill_detail", "");
    } else {
        const MCardSkill& row = MCardSkillDao::selectById(leader.front().skillId);
        setText("txt_support_skill_name", row.skillName);
        cut2 = setEllipsisTextWithIsTextOverBoxWidth("txt_support_skill_detail", row.skillDetail, 2);
    }
    setNodeVisible("node_skill_detail", cut1 || cut2);
}

// Counterpart of showPrinceInfo with the same pattern: hide the other tab's node, test for an
// empty slot, then fill the fields.
void SupporterInfoPopup::showMemopiInfo() {
    setNodeVisible("node_prince", false);
    const ConfigSupporter* s = selectedSupporter();
    // Tests memoryPieceId, the key into the piece table, and not the user's own id that the slot
    // lists hold.
    if (!s || s->supportMemoryPiece.memoryPieceId == 0 ||
        !MMemoryPieceDao::isById(s->supportMemoryPiece.memoryPieceId)) {
        setNodeVisible("node_memopi", false);
        setNodeVisible("node_unselected", true);
        return;
    }
    setNodeVisible("node_memopi", true);
    setNodeVisible("node_unselected", false);
    setUpMemopiThumbnail();
    const TUserMemoryPiece& m = s->supportMemoryPiece;
    const MMemoryPiece& piece = MMemoryPieceDao::selectById(m.memoryPieceId);
    if (auto* stars = getObjectAs<MemopiRarityStars>("ccb_memopi_rare")) stars->setDispData(m);
    setText("txt_memopi_name", piece.name);
    setText("txt_memopi_limit_breakValue", ratio(m.limitBreakCount, piece.maxLimitBreakCount));
    setText("txt_memopi_level", ratio(m.memoryPieceLevel, m.maxMemoryPieceLevel));
    setText("txt_memopi_costValue", comma(piece.cost));
    setText("txt_memopi_hp", comma(m.hp));
    setText("txt_memopi_attack", comma(m.attackPoint));
    setText("txt_memopi_cure", comma(m.recoveryPoint));
    bool cut1 = false;
    if (MemopiSkillLogic::hasNormalSkill(m))
        cut1 = setEllipsisTextWithIsTextOverBoxWidth("txt_memopi_skill_detail",
                                                     MemopiSkillLogic::getNormalSkill(m).skillDetail, 2);
    else
        setText("txt_memopi_skill_detail", lang("03087"));
    bool cut2 = false;
    // An extra skill that exists but is not released is treated as none. cut2 then stays false, so
    // a text that is not shown cannot bring up the detail node.
    const bool extra = MemopiSkillLogic::hasExtraSkill(m) && MemopiSkillLogic::isExtraSkillReleased(m);
    if (extra)
        cut2 = setEllipsisTextWithIsTextOverBoxWidth("txt_memopi_extra_skill_detail",
                                                     MemopiSkillLogic::getExtraSkill(m).skillDetail, 2);
    setNodeVisible("node_extra_skill", extra);
    setNodeVisible("node_memopi_skill_detail", cut1 || cut2);
}

// Scans the whole table for the card and uses the first matching row; if there is none, the label
// is hidden. It expects the card's table id and not the userCardId.
void SupporterInfoPopup::setCardCvName(std::int64_t cardId) {
    auto [begin, end] = MCvInsideDao::selectAll();
    for (auto it = begin; it != end; ++it) {
        if (it->second.cardId != cardId) continue;
        setNodeVisible("txt_cv", true);
        setText("txt_cv", "CV:" + MCvDao::selectById(it->second.cvId).cvName);
        return;
    }
    setNodeVisible("txt_cv", false);
}

// Repeats the checks made in showPrinceInfo because it is public and can be called on its own;
// with nothing to show, the thumbnail keeps its old status and delegate.
void SupporterInfoPopup::setUpPrinceThumbnail() {
    const ConfigSupporter* s = selectedSupporter();
    auto* item = getObjectAs<PrinceThumbnailViewItem>("ccb_prince_thumb");
    if (!s || s->supportCardDto.cardId == 0 || !item) return;
    item->setStatus(PrinceThumbnailViewItem::Status::createSupportInfoPopupStatus(
        s->supportCardDto, s->dearnessLevel, s->isLove));
    ThumbnailViewItemDelegate* delegate = ThumbnailViewItemDelegate::create();
    // Tap and long tap do the same. The lambda captures no supporter, so the popup it opens is for
    // the slot selected at the time of the tap.
    delegate->onTap = [this](ThumbnailViewItem*, int, int) { showPrinceSkillPopup(); };
    delegate->onLongTap = [this](ThumbnailViewItem*, int, int) { showPrinceSkillPopup(); };
    item->setDelegate(delegate);
}

// Same scheme as the prince thumbnail, except that the status is built from the piece id alone,
// without the user's levels.
void SupporterInfoPopup::setUpMemopiThumbnail() {
    const ConfigSupporter* s = selectedSupporter();
    auto* item = getObjectAs<MemopiThumbnailViewItem>("ccb_memopi_thumb");
    if (!s || s->supportMemoryPiece.memoryPieceId == 0 || !item) return;
    item->setStatus(
        MemopiThumbnailViewItem::Status::createSupportInfoPopupStatus(s->supportMemoryPiece.memoryPieceId));
    ThumbnailViewItemDelegate* delegate = ThumbnailViewItemDelegate::create();
    delegate->onTap = [this](ThumbnailViewItem*, int, int) { showMemopiSkillPopup(); };
    delegate->onLongTap = [this](ThumbnailViewItem*, int, int) { showMemopiSkillPopup(); };
    item->setDelegate(delegate);
}

// Opens over this popup, which is where keyBackClicked looks for it. An empty slot opens nothing.
void SupporterInfoPopup::showPrinceSkillPopup() {
    const ConfigSupporter* s = selectedSupporter();
    if (!s || s->supportCardDto.cardId == 0) return;
    PrinceSkillPopup::openOn(this, static_cast<long>(s->supportCardDto.cardId), s->supportCardDto, true);
}

// Passes on the user's piece and not just its id; like the prince version, it reads the selection
// afresh on each call.
void SupporterInfoPopup::showMemopiSkillPopup() {
    const ConfigSupporter* s = selectedSupporter();
    if (!s || s->supportMemoryPiece.memoryPieceId == 0) return;
    MemopiSkillPopup::openOn(this, s->supportMemoryPiece, 0);
}
