/*
 * Lets the player put cards into numbered favourite slots and one profile frame, picking them from
 * a sorted and filtered grid. The edit lives in favoritePrince and profileUserCardId, while
 * selectType and selectSlotNo say which frame the next grid tap fills. onEnter loads the edit and
 * the card list before it builds the table, because the rows read both. A change to the slots ends
 * in refreshFavoritePrince, which redraws them from the list and drops the selection. OK sends the
 * edit through ConfigFavoritePrinceUpdate, and the reply arrives in eventConnectionEnd, which
 * leaves the screen. That same object carries an unfinished edit across a visit to the detail
 * screen.
 */
#include "Classes/pelmora/Scene/prince/favorite/FavoritePrinceSelectLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "Classes/pelmora/Config/ConfigFavoritePrince.h"
#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Scene/prince/PrinceBookGrid.h"
#include "Classes/pelmora/constants/SortDefaults.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardCustomDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserFavoritePrinceDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/logic/FavoritePrinceLogic.h"
#include "Classes/pelmora/logic/FavoritePrinceStudioLogic.h"
#include "Classes/pelmora/logic/SortedCardContainer.h"
#include "Classes/pelmora/navigation/FavoritePrinceTopLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PelmoraSingleButtonPopupBase.h"
#include "Classes/pelmora/parts/common/PrinceFaceMini.h"
#include "Classes/pelmora/parts/prince/PrinceCountrySearchPopup.h"
#include "Classes/pelmora/parts/prince/PrinceNameSearchPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSortPopup.h"
#include "Classes/pelmora/parts/prince/story/PrinceBookItem.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseModule.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/ConfigBase.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/platform/Screen.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableViewCell.h"

namespace {

// Slot n carries the tag 200 + n, and a tap turns it back into a slot number: tag 203 is slot 3.
constexpr int kSlotTagBase = 200;
// Row 0 starts with the reset item instead of a card, so its cells need a tag of their own to keep
// them from being reused for other rows.
constexpr int kFirstRowTag = 501;
constexpr int kResetItemTag = 300;
constexpr const char* kResetItemLayout = "ccbi/parts/prince/DeckDeselectItem";
constexpr const char* kHelpLayout = "ccbi/parts/prince/favorite/ProfilePrinceHelpPopup";

} // namespace

namespace {
constexpr const char* kSource = "Classes/pelmora/Scene/prince/favorite/FavoritePrinceSelectLayer";
constexpr const char* kRotatedEvent = "ROTATED";
// The largest 32-bit int, which puts the sort popup above the help popup one step below it.
constexpr int kPopupZOrder = 2147483647;
constexpr int kHelpZOrder = 2147483646;
constexpr const char* kHelpName = "pelmora-favorite-profile-help";
// Child names that keyBackClicked looks up, in this order, to find an open search popup.
constexpr const char* kSearchPopupNames[] = {
    "pelmora-popup-PrinceSelectPopup", "pelmora-popup-PrinceNameSearchPopup",
    "pelmora-popup-EventSkillSearchPopup", "pelmora-popup-PrinceCountrySearchPopup"};

// Gives null for a null item and also when the layout node is not a PrinceFaceMini, so callers
// need a single check.
PrinceFaceMini* faceOf(PrinceBookItem* item) {
    return item ? dynamic_cast<PrinceFaceMini*>(item->getObject("ccb_prince")) : nullptr;
}

// Showing a face also switches off its attribute and status parts, each time, so a frame drawn
// again does not bring them back. Hiding stops before that step.
void showFace(PrinceBookItem* item, bool visible) {
    PrinceFaceMini* face = faceOf(item);
    if (!face) return;
    face->setVisible(visible);
    if (!visible) return;
    face->setAttrVisible(false);
    face->setStatusVisible(false);
}
} // namespace

// Must stay above g_configSort: statics in one source file are initialised from top to bottom, and
// g_configSort is copied from this one.
const ConfigSortPrince FavoritePrinceSelectLayer::s_defaultConfigSort = ConfigSortPrince(
    static_cast<ConfigSortPrince::SortType>(sortdefault::FavoritePrinceSelectLayer::prince.sortType),
    sortdefault::FavoritePrinceSelectLayer::prince.ascending,
    sortdefault::FavoritePrinceSelectLayer::prince.membersFirst);
// Static, so the chosen sort is shared by all instances of the layer and outlives each of them.
// onEnter still reloads it from the saved data.
ConfigSortPrince FavoritePrinceSelectLayer::g_configSort = FavoritePrinceSelectLayer::s_defaultConfigSort;

FavoritePrinceSelectLayer* FavoritePrinceSelectLayer::create() {
    return engine::createAutoreleased<FavoritePrinceSelectLayer>();
}

FavoritePrinceSelectLayer::FavoritePrinceSelectLayer() {
    auto* container = new SortedCardContainer();
    cardContainer = container;
    container->release(); // the holder keeps the one reference
    // keyBackClicked finds this module again through findOn and offers it the back key.
    PrinceWarehouseModule::installOn(this);
}

// Undoes what the layer handed out: its delegate registration, the references taken on the frames
// and the table's pointers back to it.
FavoritePrinceSelectLayer::~FavoritePrinceSelectLayer() {
    // The delegate is cleared only while it is still this layer. Another screen may have
    // registered itself since, and its reply must not be cut off.
    if (ConfigFavoritePrinceUpdate::_pSingleton &&
        ConfigFavoritePrinceUpdate::_pSingleton->getDelegate() == this)
        ConfigFavoritePrinceUpdate::_pSingleton->setDelegate(nullptr);
    // Pairs with the retain in onAssignCCBMemberVariable.
    for (PrinceBookItem*& item : favoriteMembers)
        if (item) item->release();
    if (profileMember) profileMember->release();
    // The table holds the layer as data source and delegate. Both are cleared so that a table
    // which lives a little longer does not call into a destroyed object.
    if (tableView) tableView->setDataSource(nullptr), tableView->setDelegate(nullptr);
    PrinceSortPopup::resetScrollViewOffsetY(SCENE_FAVORITE_PRINCE_SELECT, 0);
    // Usually finds an empty list, because onExit has done the work. It still covers a layer
    // destroyed without having left the stage.
    dropRotatedListeners();
}

void FavoritePrinceSelectLayer::onExit() {
    dropRotatedListeners();
    PrinceScreenLayer::onExit();
}

// Can be called more than once, since clearing the list makes the next call do nothing. The RefPtr
// keeps each listener alive until it has been taken off the dispatcher.
void FavoritePrinceSelectLayer::dropRotatedListeners() {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    for (const engine::RefPtr<engine::EventListenerCustom>& listener : rotatedListeners)
        dispatcher->removeEventListener(listener.get());
    rotatedListeners.clear();
}

// Slots count from 1 and the array from 0, so slot 1 is favoriteMembers[0]. Numbers outside 1 to
// kSlotCount give null, including the 0 that selectSlotNo holds when nothing is selected.
PrinceBookItem* FavoritePrinceSelectLayer::getFavoriteMember(int slotNo) const {
    return slotNo >= 1 && slotNo <= kSlotCount ? favoriteMembers[slotNo - 1] : nullptr;
}

// Connects the frames of the layout to their fields by name: "_favoriteMember1" fills index 0, and
// so on up to kSlotCount. Names that match no frame go to the base class.
bool FavoritePrinceSelectLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                          engine::Node* node) {
    if (target == this && name) {
        PrinceBookItem** slot = nullptr;
        if (std::strcmp(name, "_profileMember") == 0) slot = &profileMember;
        for (int i = 1; i <= kSlotCount && !slot; ++i) {
            // The prefix has 15 characters, so 32 bytes leave ample room for the digits and the
            // closing zero.
            char wanted[32];
            std::snprintf(wanted, sizeof wanted, "_favoriteMember%d", i);
            if (std::strcmp(name, wanted) == 0) slot = &favoriteMembers[i - 1];
        }
        if (slot) {
            auto* item = dynamic_cast<PrinceBookItem*>(node);
            // A node of the wrong class is reported and leaves the field null. The rest of the
            // class therefore tests each frame before using it.
            if (!item) layoutmembers::reportAssertion(kSource, __LINE__);
            // Retain comes before release, so assigning the node that is already held does not
            // drop its last reference in between.
            if (item) item->retain();
            if (*slot) (*slot)->release();
            *slot = item;
            return true;
        }
    }
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler FavoritePrinceSelectLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                      const char* name) {
    static constexpr handlertable::Button<FavoritePrinceSelectLayer> kButtons[] = {
        {"onClickedSortButton", &FavoritePrinceSelectLayer::onClickedSortButton},
        {"onClickedOkButton", &FavoritePrinceSelectLayer::onClickedOkButton},
        {"onClickedProfileHelpButton", &FavoritePrinceSelectLayer::onClickedProfileHelpButton},
    };
    // Handlers are resolved for this layer alone; a selector aimed at another target gets null
    // here.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// Stretches the list area from its own position up to the header. With the header at y 800 and the
// area at y 120 the list becomes 680 high and its backing 690. onEnter takes the table's size from
// this area, so the height has to be set first.
void FavoritePrinceSelectLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    engine::Node* area = getObject("_princeListArea");
    engine::Node* header = getObject("_headerArea");
    if (!area || !header) return;
    const float height = header->getPositionY() - area->getPositionY();
    area->setContentSize(engine::Size(area->getContentSize().width, height));
    if (engine::Node* back = getObject("_scrollBackLayer"))
        back->setContentSize(engine::Size(back->getContentSize().width, height + 10));
}

void FavoritePrinceSelectLayer::buildViews() {
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
}

void FavoritePrinceSelectLayer::onEnter() {
    PrinceScreenLayer::onEnter();
    // The main menu and the status bar share this hook, so leaving by either goes through leaveTo
    // instead of changing the scene at once.
    auto hook = [this](PelmoraSceneType type) {
        leaveTo([type] { changeSceneNow(type); });
        return true;
    };
    showGlobalMainMenu(true, 0.4f, 0.2f, hook);
    showStatusBar(true, 0.5f, 0.2f, hook, true);
    setCaption(SCENE_FAVORITE_PRINCE_SELECT, true, this);
    reorderSlotNo(false);
    // Has to run before the sort below, whose comparator reads the favourites and the profile
    // card.
    initializeBasePrince();

    std::vector<TUserCard> cards;
    // Leaves out cards whose master row has a deckAssignType of 0. These cards are all that the
    // grid offers and all that refreshFavoritePrince can draw.
    for (const TUserCard& card : TUserCardCustomDao::selectOutOfWarehouse())
        if (MCardDao::selectById(card.cardId).deckAssignType != 0) cards.push_back(card);
    cardContainer->setCardList(cards);
    // Compares by membership, where a card counts 1 if it is the profile card or sits in a slot. A
    // member against a non-member gives 1 - 0 = 1, the reverse gives -1, and two of a kind give 0.
    // It reads the current edit each time it is called, not the edit as it was when the comparator
    // was set.
    cardContainer->setHighPriorityMemberSortComparator([this](const TUserCard& a, const TUserCard& b) {
        auto member = [this](const TUserCard& x) {
            return x.userCardId == profileUserCardId || isBattleMember(x) ? 1 : 0;
        };
        return member(a) - member(b);
    });
    g_configSort.loadSaveData();
    // If the saved sort cannot be applied, the defaults replace it in the save data as well, so
    // the next visit does not start from the same rejected setting.
    if (!cardContainer->applySortAndFilterByEnabledConfig(g_configSort, s_defaultConfigSort))
        g_configSort.overwriteAndSave(s_defaultConfigSort);

    // The table is built once and kept when the layer is entered again. It comes after the card
    // list because reloadData asks for the row count straight away.
    if (!tableView) {
        if (engine::Node* area = getObject("_princeListArea")) {
            tableView = engine::TableView::create(this, area->getContentSize());
            tableView->setDelegate(this);
            tableView->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
            area->addChild(tableView);
            tableView->reloadData();
        }
    }
    // Ends in setSelectState, which reloads the table. That is how a table kept from an earlier
    // entry gets the new card list.
    setDeckLayout();
    // Also restores the scroll distance stored by saveScrollPosition, so it follows the reload
    // above.
    setupScrollBar();
    if (auto* sort = dynamic_cast<engine::ControlButton*>(getObject("btn_sort")))
        sort->setTouchExtendMargin(5.f);
    // Warns on entry when the loaded favourites already hold the same card twice.
    showSamePrincePopup();
    setButtonState();
    setSortButtonColorByFiltering();
}

void FavoritePrinceSelectLayer::onEnterTransitionDidFinish() {
    // The base shows the caption, or closes it for a leave asked for while the screen came in;
    // showing it again here would run its opening over that close, and the leave would never
    // come.
    PrinceScreenLayer::onEnterTransitionDidFinish();
    setVisible(true);
}

// ---- the edit

bool FavoritePrinceSelectLayer::loadFavoritePrince() {
    // Takes back the edit that saveFavaritePrince left in the update object.
    ConfigFavoritePrinceUpdate* update = ConfigFavoritePrinceUpdate::getInstance();
    const TUserFavoritePrince kept = update->getUserFavoritePrince();
    // Nothing was left there if both the profile card and the list are empty. One of them is
    // enough to count as an edit: cleared slots with a profile card still return true.
    if (update->profilePrinceUserCardId == 0 && kept.cardJson.empty()) return false;
    profileUserCardId = update->profilePrinceUserCardId;
    favoritePrince = kept;
    return true;
}

// Fills the edit from the first source that has one: the edit left in the update object, then the
// stored favourites, then the main deck. Afterwards it draws the frames and gives the slots their
// tags.
void FavoritePrinceSelectLayer::initializeBasePrince() {
    if (!loadFavoritePrince()) {
        auto [first, end] = TUserFavoritePrinceDao::selectAll();
        // Equal iterators mean that no favourites are stored. The main deck then serves as a first
        // proposal, marked as changed because it exists nowhere in the stored data yet.
        if (first == end) {
            favoritePrince = TUserFavoritePrince();
            for (const TUserDeckCard& member : TUserDeckCustomDao::selectByMainDeck().deckCardList)
                favoritePrince.cardJson.push_back(FavoritePrinceLogic::convertDeckCardToFavoriteCard(member));
            favoritePrince.themeName = langText("01011");
            favoritePrince.accountId = PlatformUtils::getAccountId<long long>();
            favoritePrince.seqNo = 1;
            isFavoriteChanged = true;
        } else {
            favoritePrince = first->second;
        }
        // Without a stored profile card the account's leader card takes its place. This applies
        // only when no edit was taken back: there a 0 means the player emptied the frame, and it
        // stays empty.
        const TAccount& account = TAccountDao::selectById(PlatformUtils::getAccountId<long long>());
        profileUserCardId =
            account.profileUserCardId != 0 ? account.profileUserCardId : account.leaderUserCardId;
    }
    if (profileMember) {
        if (profileUserCardId == 0) {
            profileMember->resetDeckAtOnceBase();
            showFace(profileMember, false);
        } else {
            showCardIn(profileMember, TUserCardDao::selectById(profileUserCardId));
        }
    }
    // All faces are hidden before the entries are drawn, so a slot without an entry stays blank.
    for (int n = 1; n <= kSlotCount; ++n) {
        if (PrinceBookItem* item = favoriteMembers[n - 1]) {
            showFace(item, false);
            item->setTag(kSlotTagBase + n);
        }
    }
    // An entry with a slot number out of range finds no frame and is skipped.
    for (const TUserFavoritePrinceCard& card : favoritePrince.cardJson)
        if (PrinceBookItem* item = getFavoriteMember(card.slotNo))
            showCardIn(item, TUserCardDao::selectById(card.userCardId));
}

// The item must not be null; the callers test it first. It makes the frame itself visible as well
// as the face in it.
void FavoritePrinceSelectLayer::showCardIn(PrinceBookItem* item, const TUserCard& card) {
    item->setDispDataTuserCard(card, nullptr, nullptr);
    item->setVisible(true);
    item->applyPrinceStyle();
    showFace(item, true);
}

// Rebuilds the list in ascending slot order. Pass j takes the entry of slot j, or the lowest slot
// left if there is none. Slots 5, 2, 1 come out as 1, 2, 5, and with renumber as 1, 2, 3, which
// closes the gap.
void FavoritePrinceSelectLayer::reorderSlotNo(bool renumber) {
    std::vector<TUserFavoritePrinceCard> rest = favoritePrince.cardJson;
    std::vector<TUserFavoritePrinceCard> ordered;
    const std::size_t count = rest.size();
    for (std::size_t j = 1; j <= count && !rest.empty(); ++j) {
        auto taken = std::find_if(rest.begin(), rest.end(), [j](const TUserFavoritePrinceCard& c) {
            return c.slotNo == static_cast<int>(j);
        });
        if (taken == rest.end()) {
            // Starting one above the last slot means an entry with a higher number is not picked
            // here. If nothing else is left the loop stops, and such an entry falls out of the
            // list.
            int smallest = kSlotCount + 1;
            for (auto it = rest.begin(); it != rest.end(); ++it)
                if (it->slotNo < smallest) smallest = it->slotNo, taken = it;
            if (taken == rest.end()) break;
        }
        // Copied before the erase below, which invalidates the iterator.
        TUserFavoritePrinceCard entry = *taken;
        const int slot = entry.slotNo;
        // Removes every entry of this slot, not just the one taken. If two entries share a slot,
        // the earlier one in the list survives.
        rest.erase(std::remove_if(rest.begin(), rest.end(),
                                  [slot](const TUserFavoritePrinceCard& c) { return c.slotNo == slot; }),
                   rest.end());
        if (renumber) entry.slotNo = static_cast<int>(j);
        ordered.push_back(entry);
    }
    favoritePrince.cardJson = std::move(ordered);
}

// The caller must have emptied the slot first. The new entry goes to the end, and reorderSlotNo
// keeps the earlier of two entries with one slot number, so the new card would be lost.
void FavoritePrinceSelectLayer::addUserDeckCard(std::int64_t userCardId, std::int64_t cardId, int slotNo) {
    TUserFavoritePrinceCard entry;
    entry.slotNo = slotNo;
    entry.userCardId = userCardId;
    entry.cardId = cardId;
    favoritePrince.cardJson.push_back(entry);
    reorderSlotNo(false);
}

// The other cards keep their slot numbers, so removing slot 2 from 1, 2, 3 leaves 1 and 3 with a
// gap.
void FavoritePrinceSelectLayer::removeUserDeckCardByUserCardId(std::int64_t userCardId) {
    auto& list = favoritePrince.cardJson;
    list.erase(
        std::remove_if(list.begin(), list.end(),
                       [userCardId](const TUserFavoritePrinceCard& c) { return c.userCardId == userCardId; }),
        list.end());
    reorderSlotNo(false);
}

// Compares the player's own copy, not the card it is a copy of. A second copy of a favourite is
// therefore no member.
bool FavoritePrinceSelectLayer::isBattleMember(const TUserCard& card) const {
    for (const TUserFavoritePrinceCard& entry : favoritePrince.cardJson)
        if (entry.userCardId == card.userCardId) return true;
    return false;
}

// A selected but empty slot gives false. The reset item relies on this to choose between clearing
// one card and clearing all.
bool FavoritePrinceSelectLayer::isFavoritePrinceSelected() const {
    if (selectType != SelectType::FavoriteFrame) return false;
    for (const TUserFavoritePrinceCard& entry : favoritePrince.cardJson)
        if (entry.slotNo == selectSlotNo) return true;
    return false;
}

void FavoritePrinceSelectLayer::setSelectState(SelectType type, int slotNo) {
    selectType = type;
    // With no selection the slot is forced to 0 whatever the caller passes, so (None, 3) stores 0.
    selectSlotNo = type != SelectType::None ? slotNo : 0;
    setText("_commentLabel", langText(type == SelectType::FavoriteFrame ? "01010" : "01009"));
    // The rows draw their marks from the selection, so they have to be filled again after each
    // change.
    reloadKeepScroll();
}

void FavoritePrinceSelectLayer::setSlotSelectMask(int slotNo, bool visible) {
    PrinceBookItem* item = getFavoriteMember(slotNo);
    if (!item) return;
    engine::Node* select = item->getObject("node_select");
    if (!select) return;
    select->setVisible(visible);
    // The selection node can be a part with a "node_select" of its own. That inner one is hidden
    // while the outer one follows the visible argument.
    if (auto* part = dynamic_cast<PartsBase*>(select)) part->setNodeVisible("node_select", false);
    select->stopAllActions();
}

// Changes the display only: frames are emptied and masks taken off, while the list of favourites
// stays as it is.
void FavoritePrinceSelectLayer::resetFavoritePrinceView() {
    for (int n = 1; n <= kSlotCount; ++n) {
        if (PrinceBookItem* item = favoriteMembers[n - 1]) {
            item->resetDeckAtOnceBase();
            showFace(item, false);
        }
        setNodeVisible("_maskNode" + std::to_string(n), false);
    }
}

// Draws the slots again from the list and ends with nothing selected. Code that still needs
// selectSlotNo must use it before this call. An entry whose card is not in the container finds no
// match and its slot stays blank.
void FavoritePrinceSelectLayer::refreshFavoritePrince() {
    resetFavoritePrinceView();
    setNodeVisible("_profileMemberMaskNode", false);
    for (const TUserFavoritePrinceCard& entry : favoritePrince.cardJson) {
        PrinceBookItem* item = getFavoriteMember(entry.slotNo);
        if (!item) continue;
        // All the container's cards, not only those the filter shows: a favourite outside the
        // filter stays in its slot.
        for (int i = 0; i < cardContainer->getCardAllCount(); ++i) {
            const TUserCard& card = cardContainer->getUserAllCard(i);
            if (card.userCardId != entry.userCardId) continue;
            showCardIn(item, card);
            break;
        }
    }
    setSelectState(SelectType::None, 0);
}

// Empties the slots but leaves the profile card alone.
void FavoritePrinceSelectLayer::resetFavoritePrince() {
    favoritePrince.cardJson.clear();
    refreshFavoritePrince();
}

// Clears the selected slot if it holds a card, and drops the selection either way.
void FavoritePrinceSelectLayer::deselectFavoritePrince() {
    if (isFavoritePrinceSelected()) {
        for (const TUserFavoritePrinceCard& entry : favoritePrince.cardJson) {
            if (entry.slotNo != selectSlotNo) continue;
            if (entry.userCardId > 0) removeUserDeckCardByUserCardId(entry.userCardId);
            // Required after the removal, which changes the list this loop is walking over.
            break;
        }
        isFavoriteChanged = true;
    }
    refreshFavoritePrince();
    reloadKeepScroll();
    setButtonState();
}

// Shows one of three states. No favourites shows the favourite hint, favourites without a profile
// card show the profile hint, and both together show OK. With both missing, only the favourite
// hint appears.
void FavoritePrinceSelectLayer::setButtonState() {
    const bool empty = favoritePrince.cardJson.empty();
    setNodeVisible("_nodeFavoriteUnset", empty);
    setNodeVisible("_nodeProfileUnset", !empty && profileUserCardId == 0);
    const bool ready = !empty && profileUserCardId != 0;
    setNodeVisible("_nodeOk", ready);
    if (getObject("_okButton")) setBtnEnable("_okButton", ready);
}

void FavoritePrinceSelectLayer::setDeckLayout() {
    refreshFavoritePrince();
    if (profileMember) {
        profileMember->setCallbackOnClick([this](PrinceBookItem*) { callbackOnProfilePrinceClick(); });
        profileMember->setCallbackOnLongClick([this](PrinceBookItem* item) {
            // An empty frame has no card to show in detail, so a long press on it does nothing.
            // The slots below make the same test.
            if (profileUserCardId != 0) transitionPrinceDetail(item);
        });
    }
    for (PrinceBookItem* item : favoriteMembers) {
        if (!item) continue;
        item->setCallbackOnClick([this](PrinceBookItem* tapped) { callbackOnBaseMemberClick(tapped); });
        item->setCallbackOnLongClick([this](PrinceBookItem* tapped) {
            if (tapped->getTUserCard().userCardId > 0) transitionPrinceDetail(tapped);
        });
    }
}

void FavoritePrinceSelectLayer::setSortButtonColorByFiltering() {
    if (!getObject("btn_sort")) return;
    // The counts differ as soon as the filter hides one card, and the button then takes the second
    // image.
    const bool all = cardContainer->getCardCount() == cardContainer->getCardAllCount();
    setBtnimg("btn_sort", all ? "images/ui/btn_00254.png" : "images/ui/btn_00253.png");
}

// Compares cardId, so two copies of one card count as the same although their userCardId differs:
// ids 10, 12, 10 open the message at the third entry. The result tells onClickedOkButton to stop.
bool FavoritePrinceSelectLayer::showSamePrincePopup() {
    std::vector<std::int64_t> seen;
    for (const TUserFavoritePrinceCard& entry : favoritePrince.cardJson) {
        if (entry.cardId == 0) continue;
        if (std::find(seen.begin(), seen.end(), entry.cardId) != seen.end()) {
            viewSingleButtonPopup(langText("01013"), langText("10001"), engine::CallFunc::create([this] {
                                      playSound("11001");
                                      hidePopup(false);
                                  }),
                                  "");
            return true;
        }
        seen.push_back(entry.cardId);
    }
    return false;
}

// Leaves the edit in the update object, where loadFavoritePrince picks it up when the screen is
// entered again.
void FavoritePrinceSelectLayer::saveFavaritePrince() {
    ConfigFavoritePrinceUpdate* update = ConfigFavoritePrinceUpdate::getInstance();
    update->profilePrinceUserCardId = profileUserCardId;
    update->setUserFavoritePrince(favoritePrince);
}

void FavoritePrinceSelectLayer::transitionPrinceDetail(PrinceBookItem* item) {
    if (!item) return;
    const TUserCard card = item->getTUserCard();
    if (card.cardId == 0) return;
    // The edit is stored before leaving, or returning from the detail screen would start again
    // from the stored favourites.
    saveFavaritePrince();
    playSound("11001");
    saveScrollPosition();
    // The ids are copied out because the lambda may run later; it then depends on neither the item
    // nor this layer.
    const std::int64_t userCardId = card.userCardId;
    const std::int64_t cardId = card.cardId;
    leaveTo([userCardId, cardId] {
        PrinceDetailLayerParameter* parameter = PrinceDetailLayerParameter::createOwnPrince(userCardId);
        parameter->subTargetId = cardId;
        changeSceneNow(SCENE_PRINCE_DETAIL, parameter);
    });
}

// ---- taps

void FavoritePrinceSelectLayer::callbackOnBaseMemberClick(PrinceBookItem* item) {
    // While the profile frame is waiting for a card, the slots do not react.
    if (!item || selectType == SelectType::ProfileFrame) return;
    playSound("11001");
    const int n = item->getTag() - kSlotTagBase;
    // The first tap selects the slot. The second tap, handled below, cancels, swaps or moves.
    if (selectType == SelectType::None) {
        setSlotSelectMask(n, true);
        setNodeVisible("_profileMemberMaskNode", true);
        setSelectState(SelectType::FavoriteFrame, n);
        return;
    }
    setNodeVisible("_profileMemberMaskNode", false);
    if (n == selectSlotNo) {
        setSlotSelectMask(n, false);
        setSelectState(SelectType::None, n);
        return;
    }
    // Swaps the two slots in one pass. With slot 1 selected and slot 4 tapped, entry 1 becomes 4
    // and entry 4 becomes 1; the else keeps an entry just changed from being turned back. If one
    // of the slots is empty, the card simply moves.
    bool moved = false;
    for (TUserFavoritePrinceCard& entry : favoritePrince.cardJson) {
        if (entry.slotNo == selectSlotNo) {
            entry.slotNo = n;
            moved = true;
        } else if (entry.slotNo == n) {
            entry.slotNo = selectSlotNo;
            moved = true;
        }
    }
    if (moved) {
        isFavoriteChanged = true;
        refreshFavoritePrince();
        setButtonState();
        reloadKeepScroll();
    } else {
        // Both slots were empty, so only the mark and the selection have to go.
        setSlotSelectMask(selectSlotNo, false);
        setSelectState(SelectType::None, selectSlotNo);
    }
}

void FavoritePrinceSelectLayer::callbackOnProfilePrinceClick() {
    if (selectType == SelectType::FavoriteFrame) return;
    playSound("11001");
    // A second tap on the frame cancels the selection. While a slot is selected the frame does not
    // react at all.
    setSelectState(selectType == SelectType::ProfileFrame ? SelectType::None : SelectType::ProfileFrame, 0);
    const bool selected = selectType == SelectType::ProfileFrame;
    if (profileMember) {
        if (engine::Node* select = profileMember->getObject("node_select")) {
            select->setVisible(selected);
            DispUtils::PartsRunSequenceNamed(dynamic_cast<PartsBase*>(select), "NoActionTimeline");
        }
    }
    // The slots are masked for as long as the profile frame is waiting for a card.
    for (int n = 1; n <= kSlotCount; ++n)
        setNodeVisible("_maskNode" + std::to_string(n), selected);
    reloadKeepScroll();
}

// A tap on a grid card puts it into the selected frame; with no frame selected it does nothing.
// The refresh at the end drops the selection, so each selection serves one card.
void FavoritePrinceSelectLayer::callbackOnClick(PrinceBookItem* item) {
    if (!item || selectType == SelectType::None) return;
    // Copied, because the redraws below give the grid items new data.
    const TUserCard tapped = item->getTUserCard();
    const std::int64_t u = tapped.userCardId;
    const std::int64_t c = tapped.cardId;
    if (selectType == SelectType::FavoriteFrame) {
        playSound("11002");
        const int selected = selectSlotNo;
        const TUserFavoritePrinceCard* current = nullptr;
        for (const TUserFavoritePrinceCard& entry : favoritePrince.cardJson)
            if (entry.slotNo == selected) current = &entry;
        // The other slot that already holds the tapped card, or 0 if there is none.
        int otherSlot = 0;
        for (const TUserFavoritePrinceCard& entry : favoritePrince.cardJson)
            if (entry.userCardId == u && entry.slotNo != selected) otherSlot = entry.slotNo;
        if (current) {
            // Read out before the removal, which leaves the pointer current dangling.
            const std::int64_t e = current->userCardId;
            const std::int64_t ce = current->cardId;
            removeUserDeckCardByUserCardId(e);
            // Tapping the card already in the slot only takes it out. Otherwise the tapped card
            // goes in, and if it sat in another slot the two trade places. With A in slot 2 and B
            // in slot 5, tapping B gives B in 2 and A in 5.
            if (u != e) {
                if (otherSlot != 0) {
                    removeUserDeckCardByUserCardId(u);
                    addUserDeckCard(e, ce, otherSlot);
                }
                addUserDeckCard(u, c, selected);
            }
        } else {
            // The selected slot is empty, so a card that sits elsewhere is moved here instead of
            // being listed twice.
            if (otherSlot != 0) removeUserDeckCardByUserCardId(u);
            addUserDeckCard(u, c, selected);
        }
        isFavoriteChanged = true;
    } else if (u == profileUserCardId) {
        // Tapping the card that is already the profile card takes it out of the frame.
        playSound("11002");
        showFace(profileMember, false);
        profileUserCardId = 0;
    } else {
        playSound("11001");
        profileUserCardId = u;
        if (profileMember) {
            profileMember->resetDeckAtOnceBase();
            showCardIn(profileMember, TUserCardDao::selectById(u));
        }
        setNodeVisible("_profileMemberMaskNode", false);
    }
    refreshFavoritePrince();
    reloadKeepScroll();
    setButtonState();
}

// Clears as little as the selection allows: the selected favourite, the selected profile card, or
// else every favourite. The conditions match those in fillRow, which picks the label the player
// sees on the item.
void FavoritePrinceSelectLayer::onResetItemClicked() {
    if (isFavoritePrinceSelected()) {
        playSound("11002");
        deselectFavoritePrince();
        return;
    }
    if (selectType == SelectType::ProfileFrame && profileUserCardId != 0) {
        playSound("11002");
        if (profileMember) {
            profileMember->resetDeckAtOnceBase();
            showFace(profileMember, false);
        }
        profileUserCardId = 0;
        refreshFavoritePrince();
        reloadKeepScroll();
        setButtonState();
        return;
    }
    // Also reached with an empty slot or an empty profile frame selected. The profile card
    // survives this clearing.
    playSound("11001");
    resetFavoritePrince();
    reloadKeepScroll();
    setButtonState();
}

// ---- the list

engine::Size FavoritePrinceSelectLayer::cellSizeForTable(engine::TableView*) {
    return engine::Size(princebookgrid::kCellWidth, princebookgrid::kCellHeight);
}

ssize_t FavoritePrinceSelectLayer::numberOfCellsInTableView(engine::TableView*) {
    // The extra place belongs to the reset item, which comes before the first card: 14 cards need
    // 15 places.
    return princebookgrid::rowsFor(cardContainer->getCardCount() + 1);
}

engine::TableViewCell* FavoritePrinceSelectLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    const int wantedTag = idx == 0 ? kFirstRowTag : kRowTag;
    engine::TableViewCell* cell = table->dequeueCell();
    // Cells of the other kind are passed over until one fits or the queue is empty, since their
    // children are built differently.
    while (cell && cell->getTag() != wantedTag)
        cell = table->dequeueCell();
    if (!cell) {
        cell = engine::TableViewCell::create();
        cell->setTag(wantedTag);
        const float width = table->getViewSize().width;
        for (int i = 0; i < princebookgrid::kItemsPerRow; ++i) {
            engine::Node* node = nullptr;
            if (idx == 0 && i == 0) {
                auto* reset = dynamic_cast<PartsBase*>(PartsBase::loadUI(kResetItemLayout));
                // If the layout does not load, the first place stays empty, and fillRow copes with
                // that.
                if (!reset) continue;
                reset->setTag(kResetItemTag);
                reset->setCallbackOnClickBtn(
                    [this](PartsBase*, engine::Ref*, unsigned int) { onResetItemClicked(); });
                node = reset;
            } else {
                PrinceBookItem* item = PrinceBookItem::createFromFile();
                // Falls back to an item made in code when the layout gives none.
                if (!item) item = PrinceBookItem::create();
                item->setTag(princebookgrid::kFirstItemTag + i);
                item->setCallbackOnClick([this](PrinceBookItem* tapped) { callbackOnClick(tapped); });
                item->setCallbackOnLongClick(
                    [this](PrinceBookItem* tapped) { transitionPrinceDetail(tapped); });
                node = item;
            }
            const float w = node->getContentSize().width;
            // Centres the row in the table, then moves it 3 to the right. Neighbours stand w + 5
            // apart, so items 100 wide start at steps of 105.
            node->setPositionX(width / 2 - (princebookgrid::kItemsPerRow * w + 25) / 2 + i * (w + 5) + 3);
            cell->addChild(node);
        }
    }
    // New and reused cells are both filled here, so fillRow has to set each visible state in both
    // directions.
    fillRow(cell, static_cast<long>(idx));
    return cell;
}

void FavoritePrinceSelectLayer::fillRow(engine::TableViewCell* cell, long row) {
    for (int i = 0; i < princebookgrid::kItemsPerRow; ++i) {
        // Counts places across the whole grid. Place 0 is the reset item, which shifts the cards
        // by one: place 7 shows card 6.
        const long position = row * princebookgrid::kItemsPerRow + i;
        if (position == 0) {
            auto* reset = dynamic_cast<PartsBase*>(cell->getChildByTag(kResetItemTag));
            if (!reset) continue;
            const bool single = isFavoritePrinceSelected() ||
                                (selectType == SelectType::ProfileFrame && profileUserCardId != 0);
            reset->setNodeVisible("_resetNode", single);
            reset->setNodeVisible("_allResetNode", !single);
            continue;
        }
        PrinceBookItem* item = princebookgrid::itemAt(cell, i);
        if (!item) continue;
        const long index = position - 1;
        // Places after the last card are hidden. The name is cleared too, so that a reused item
        // does not keep the "thumb_" name of an earlier card.
        if (index >= cardContainer->getCardCount()) {
            item->setVisible(false);
            item->setName("");
            continue;
        }
        const TUserCard card = cardContainer->getUserCard(index);
        item->setVisible(true);
        item->setName("thumb_" + std::to_string(static_cast<long long>(card.userCardId)));
        item->setDispDataTuserCard(card, nullptr, tableView);
        item->updateCardInfo(cardContainer->getCurrentSortType());
        // Passes the whole edit along so that the item can mark favourites, the profile card and
        // the selected slot.
        item->setDispDataFavoritePrince(favoritePrince, profileUserCardId, selectSlotNo,
                                        selectType == SelectType::ProfileFrame);
        item->applyPrinceStyle();
    }
}

void FavoritePrinceSelectLayer::scrollViewDidScroll(engine::ScrollView* view) {
    // The table already exists and can scroll before setupScrollBar has made the bar.
    if (scrollBar) scrollBar->scrollViewDidScroll(view);
}

void FavoritePrinceSelectLayer::saveScrollPosition() {
    savedScrollDistance = princebookgrid::scrolledDistance(tableView);
}

void FavoritePrinceSelectLayer::loadScrollPosition() {
    // The stored distance is used once and then set to 0. Otherwise setupScrollBar, which
    // applySort calls too, would jump back to an old place.
    if (savedScrollDistance <= 0) return;
    princebookgrid::scrollToDistance(tableView, savedScrollDistance);
    savedScrollDistance = 0;
}

void FavoritePrinceSelectLayer::setupScrollBar() {
    princebookgrid::setupScrollBar(tableView, scrollBar, getObject("_princeListArea"));
    loadScrollPosition();
}

// Reloads the rows without losing the player's place: the offset is read before the reload and put
// back without animation.
void FavoritePrinceSelectLayer::reloadKeepScroll() {
    if (!tableView) return;
    const engine::Vec2 offset = tableView->getContentOffset();
    tableView->reloadData();
    tableView->setContentOffset(offset, false);
}

// ---- buttons

void FavoritePrinceSelectLayer::onClickedSortButton(engine::Ref*, unsigned int) {
    // A popup that is still open blocks a second one.
    if (sortPopup) return;
    playSound("11001");
    sortPopup = PrinceSortPopup::createFromFile(&g_configSort, 0);
    if (!sortPopup) return;
    // The first callback has nothing to do. The second applies the choice, and reads sortPopup
    // when it runs, so a popup removed by then reaches applySort as null and is ignored.
    sortPopup->setCallback(engine::CallFunc::create([] {}),
                           engine::CallFunc::create([this] { applySort(sortPopup); }));
    // Yes only closes the popup, while No removes it without applying anything.
    sortPopup->setYesCallback([](PrinceSortPopup* popup) { popup->close(); });
    sortPopup->setNoCallback([this](PrinceSortPopup*) { removeSortPopup(); });
    addChild(sortPopup, kPopupZOrder);
}

void FavoritePrinceSelectLayer::removeSortPopup() {
    if (!sortPopup) return;
    PrinceSortPopup* popup = sortPopup;
    // The field is cleared first, so code that runs during the removal already sees no popup.
    sortPopup = nullptr;
    popup->removeAllChildren();
    popup->removeFromParent();
}

void FavoritePrinceSelectLayer::applySort(PrinceSortPopup* popup) {
    if (!popup) return;
    // An untouched popup changes nothing, so the list keeps its order and its scroll position.
    if (!popup->isDirty()) {
        removeSortPopup();
        return;
    }
    const ConfigSortPrince chosen = ConfigSortPrince::createConfigSortPrinceByPrinceSortPopup(popup);
    // Only a choice that can be applied is saved. On a refusal the player gets a message, and
    // g_configSort keeps the previous setting.
    if (cardContainer->applySortAndFilterByEnabledConfig(chosen, g_configSort)) {
        g_configSort.overwriteAndSave(chosen);
        setSortButtonColorByFiltering();
    } else {
        viewSingleButtonPopup(langText("01012"), langText("10001"), engine::CallFunc::create([this] {
                                  playSound("11001");
                                  hidePopup(false);
                              }),
                              "");
    }
    removeSortPopup();
    // The old offset is not put back as in reloadKeepScroll, because the order and number of rows
    // may be different now.
    if (tableView) tableView->reloadData();
    setupScrollBar();
}

void FavoritePrinceSelectLayer::onClickedProfileHelpButton(engine::Ref*, unsigned int) {
    playSound("11001");
    PelmoraSingleButtonPopupBase* popup = PelmoraSingleButtonPopupBase::createFromFile(kHelpLayout);
    if (!popup) return;
    popup->setCallbackOnButton([popup] {
        playSound("11002");
        popup->close();
    });
    // keyBackClicked finds the popup by this name.
    popup->setName(kHelpName);
    addChild(popup, kHelpZOrder);
    popup->open();
}

void FavoritePrinceSelectLayer::onClickedOkButton(engine::Ref*, unsigned int) {
    playSound("11001");
    if (showSamePrincePopup()) return;
    const TAccount& account = TAccountDao::selectById(PlatformUtils::getAccountId<long long>());
    // An account without a stored profile card counts as changed, so the leader card proposed by
    // initializeBasePrince is saved even if the player left it alone.
    const bool profileChanged =
        account.profileUserCardId == 0 || account.profileUserCardId != profileUserCardId;
    auto [first, end] = TUserFavoritePrinceDao::selectAll();
    // Decided afresh against the stored favourites, whatever the flag held before. Only a list of
    // equal length can turn it to false.
    isFavoriteChanged = true;
    if (first != end && first->second.cardJson.size() == favoritePrince.cardJson.size()) {
        bool differs = false;
        // Compares the cards slot by slot. Stored 1 = A, 2 = B against edited 1 = B, 2 = A
        // differs, although the cards are the same.
        for (const TUserFavoritePrinceCard& stored : first->second.cardJson)
            for (const TUserFavoritePrinceCard& edited : favoritePrince.cardJson)
                if (stored.slotNo == edited.slotNo && stored.userCardId != edited.userCardId) differs = true;
        isFavoriteChanged = differs;
    }
    // With nothing to save the screen leaves without a request.
    if (!isFavoriteChanged && !profileChanged) {
        backToPreviousScene();
        return;
    }
    showLoadingConnect();
    // Closes the gaps before sending: slots 1, 2, 5 go out as 1, 2, 3.
    reorderSlotNo(true);
    ConfigFavoritePrinceUpdate* update = ConfigFavoritePrinceUpdate::getInstance();
    // Set before sendTo, so that the reply can reach eventConnectionEnd of this layer.
    update->setDelegate(this);
    update->setUserFavoritePrince(favoritePrince);
    update->profilePrinceUserCardId = profileUserCardId;
    if (!update->sendTo(ConfigFavoritePrinceUpdate::RequestTag, false, false)) hideLoadingConnect();
}

void FavoritePrinceSelectLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    hideLoadingConnect();
    // Replies to other requests only take the loading display down.
    if (apiPath != ConfigFavoritePrinceUpdate::RequestTag) return;
    // A refusal saved nothing: the screen keeps its edit and stays, and the studio's saved
    // layout, which a changed favourite would reset, is kept as well.
    if (auto* config = dynamic_cast<ConfigBase*>(request); config && config->getResultCode() != 0) {
        PelmoraCoreLayer::eventConnectionError(apiPath, request);
        return;
    }
    // Drops the edit that was sent, so that loadFavoritePrince does not take it for an unfinished
    // one on the next visit.
    ConfigFavoritePrinceUpdate::getInstance()->resetCache();
    ConfigMypage::getInstance()->cutinShownPrinceIds.clear();
    showFavoritePrinceChangeAnimation();
}

void FavoritePrinceSelectLayer::showFavoritePrinceChangeAnimation() {
    // A new profile card alone leaves the studio layout as it is; only changed slots reset it.
    if (isFavoriteChanged) FavoritePrinceStudioLogic::getInstance()->reset();
    const bool changed = isFavoriteChanged;
    leaveTo([this, changed] {
        // The favourites screen is opened with the changed flag in its parameter. For any other
        // origin backToPreviousScene picks the way back.
        if (ApplicationManager::getInstance()->getPreviousSceneId() == SCENE_FAVORITE_PRINCE) {
            changeSceneNow(SCENE_FAVORITE_PRINCE, new FavoritePrinceTopLayerParameter(changed, false));
            return;
        }
        backToPreviousScene();
    });
}

// Chooses the way back by the scene the player came from. The favourites screen gets a fresh
// parameter, the studio needs the display turned first, and other scenes are simply returned to.
void FavoritePrinceSelectLayer::backToPreviousScene() {
    ApplicationManager* app = ApplicationManager::getInstance();
    const int previous = app->getPreviousSceneId();
    if (previous == SCENE_FAVORITE_PRINCE) {
        leaveTo([] {
            ApplicationManager::getInstance()->backToParentSceneExec(
                SceneBuildInfo(SCENE_FAVORITE_PRINCE, new FavoritePrinceTopLayerParameter(false, false)));
        });
        return;
    }
    if (previous == SCENE_FAVORITE_PRINCE_STUDIO) {
        engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        // The listener calls this screen, so it goes with the screen (dropRotatedListeners): a turn
        // after the screen was freed would run on freed memory, and a later turn on another screen
        // would run it.
        rotatedListeners.emplace_back(
            dispatcher->addCustomEventListener(kRotatedEvent, [this](engine::EventCustom*) {
                // Takes off every listener of this event, this one included, so a single turn
                // starts a single leave. The reference in rotatedListeners keeps the running
                // callback alive through its own removal.
                engine::Director::getInstance()->getEventDispatcher()->removeCustomEventListeners(
                    kRotatedEvent);
                leaveTo([] { ApplicationManager::getInstance()->changePreviousScene(); });
            }));
        // Hides the layer for the turn, since it is still the current screen while the display
        // changes.
        setVisible(false);
        // The listener is registered before the turn is requested. The change of scene waits for
        // the event, not for this delay.
        runAction(engine::Sequence::create(engine::DelayTime::create(0.1f), engine::CallFunc::create([] {
                                               Screen::setPermitOrientationMask(8);
                                               Screen::setOrientation(3);
                                           })));
        return;
    }
    leaveTo([] { ApplicationManager::getInstance()->changePreviousScene(); });
}

// Gives up the edit: the copy in the update object is dropped, so the next visit starts from the
// stored data. The argument is not used, which lets keyBackClicked pass null.
void FavoritePrinceSelectLayer::pressedBack(Caption*) {
    playSound("11002");
    ConfigFavoritePrinceUpdate::getInstance()->resetCache();
    backToPreviousScene();
}

// One press closes one thing. The order is the current popup, the warehouse module, a search
// popup, the sort popup, the help popup, and with none of them open the screen itself.
void FavoritePrinceSelectLayer::keyBackClicked(engine::Event* event) {
    if (currentPopup && currentPopup->isOpen()) {
        hidePopup(false);
        return;
    }
    if (PrinceWarehouseModule* module = PrinceWarehouseModule::findOn(this))
        if (module->keyBackClicked(event)) return;
    for (const char* name : kSearchPopupNames) {
        if (engine::Node* search = getChildByName(name)) {
            playSound("11002");
            search->setVisible(false);
            // Hidden but left in place, the popup would still be found here, and every later back
            // key would stop at it for good instead of closing the sort popup or leaving.
            search->removeFromParent();
            // Brings the sort popup back to view once the search popup over it is gone.
            if (sortPopup) sortPopup->setVisible(true);
            return;
        }
    }
    if (sortPopup) {
        removeSortPopup();
        return;
    }
    if (auto* help = dynamic_cast<PelmoraSingleButtonPopupBase*>(getChildByName(kHelpName))) {
        playSound("11002");
        help->close();
        return;
    }
    // With nothing left to close, the key acts like the caption's back button.
    pressedBack(nullptr);
}
