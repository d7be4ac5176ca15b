/*
 * Edits the princes and memory pieces of the player's decks on one screen and sends the whole deck
 * list in one save. currentDeck is a working copy of one entry of editingDeckList: taps change the
 * copy, refreshDeckMember writes it back and redraws, and a deck change writes it back before
 * taking the next one. A tap chooses a slot or a list item, or completes a placement, swap or
 * removal when a choice is already there. The database is updated after the save is answered.
 * ConfigDeckSaveTemporary carries unsaved edits over a visit to another screen.
 */
#include "Classes/pelmora/Scene/prince/DeckSelectAtOnceLayer.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "Classes/pelmora/Config/ConfigDeckSaveTemporary.h"
#include "Classes/pelmora/Config/ConfigDeckUpdate.h"
#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Scene/prince/DeckEditSupport.h"
#include "Classes/pelmora/Scene/prince/DeckSelectAtOnceLayerParameter.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/constants/SortDefaults.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardCustomDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserFavoritePrinceDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/logic/AccountLogic.h"
#include "Classes/pelmora/logic/CardLogic.h"
#include "Classes/pelmora/logic/MemopiLogic.h"
#include "Classes/pelmora/logic/SortedCardContainer.h"
#include "Classes/pelmora/logic/SortedMemopiContainer.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/EventEffectController.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/MemopiThumbnailView.h"
#include "Classes/pelmora/parts/common/MemopiThumbnailViewItem.h"
#include "Classes/pelmora/parts/common/PageController.h"
#include "Classes/pelmora/parts/common/PrinceThumbnailView.h"
#include "Classes/pelmora/parts/common/PrinceThumbnailViewItem.h"
#include "Classes/pelmora/parts/memopi/MemopiSortPopup.h"
#include "Classes/pelmora/parts/prince/DeckSelectAtOnceBase.h"
#include "Classes/pelmora/parts/prince/PrinceSimpleDetailPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSkillPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSortPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSimpleDetailPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSkillPopup.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseModule.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/actions/ActionInstant.h"

namespace {

// The members of two slots trade places (either slot may be empty).
template <class Slots> void swapSlotNo(Slots& slots, int r, int s) {
    // One pass with else-if, so an entry just renumbered is not turned back. With r = 2 and s = 4,
    // the entry of slot 2 gets 4 and the entry of slot 4 gets 2; if slot 4 has no entry, the first
    // one simply moves there. The list order is not touched, so the caller sorts afterwards.
    for (auto& slot : slots) {
        if (slot.slotNo == r)
            slot.slotNo = s;
        else if (slot.slotNo == s)
            slot.slotNo = r;
    }
}

std::int64_t accountId() {
    return PlatformUtils::getAccountId<long long>();
}

// Both lists are ordered by slot number. The sort is stable, so entries that share a slot number
// would keep their relative order.
void sortBySlot(TUserDeck& deck) {
    std::stable_sort(deck.deckCardList.begin(), deck.deckCardList.end(),
                     [](const TUserDeckCard& a, const TUserDeckCard& b) { return a.slotNo < b.slotNo; });
    std::stable_sort(
        deck.deckMemoryPieceList.begin(), deck.deckMemoryPieceList.end(),
        [](const TUserDeckMemoryPiece& a, const TUserDeckMemoryPiece& b) { return a.slotNo < b.slotNo; });
}

// Slots are numbered from 1 to this value; redrawDeckBase walks that range to blank the slots that
// have no entry.
constexpr int kMaxSlot = 5;
} // namespace

// The defaults must stay above the g_ settings: statics of one source file are initialised in the
// order they are defined, and the g_ values are copied from these.
const ConfigSortPrince DeckSelectAtOnceLayer::s_defaultConfigSortPrince =
    princeSortOf(sortdefault::DeckSelectAtOnceLayer::prince);
const ConfigSortMemopi DeckSelectAtOnceLayer::s_defaultConfigSortMemopi =
    memopiSortOf(sortdefault::DeckSelectAtOnceLayer::memopi);
ConfigSortPrince DeckSelectAtOnceLayer::g_configSortPrince = DeckSelectAtOnceLayer::s_defaultConfigSortPrince;
ConfigSortMemopi DeckSelectAtOnceLayer::g_configSortMemopi = DeckSelectAtOnceLayer::s_defaultConfigSortMemopi;
// Static, so the tab last used outlives the layer and is shown again at the next opening unless
// the parameter names a tab.
bool DeckSelectAtOnceLayer::s_isPrinceTab = true;

DeckSelectAtOnceLayer* DeckSelectAtOnceLayer::create() {
    return engine::createAutoreleased<DeckSelectAtOnceLayer>();
}

DeckSelectAtOnceLayer::DeckSelectAtOnceLayer()
    : DeckEditLayerBase({SCENE_DECK_SELECT_ATONCE, true, g_configSortPrince, g_configSortMemopi,
                         s_defaultConfigSortPrince, s_defaultConfigSortMemopi, s_isPrinceTab}) {
    setDeckSelectState(DeckSelectType::None);
}

DeckSelectAtOnceLayer::~DeckSelectAtOnceLayer() {
    // deckUpdate comes from new in onClickedOkButton, so the layer owns one reference and gives it
    // back here.
    if (deckUpdate) {
        // A reply after the screen is gone must not reach it.
        if (deckUpdate->getDelegate() == this) deckUpdate->setDelegate(nullptr);
        deckUpdate->release();
    }
    if (ccbBaseDeckParts) ccbBaseDeckParts->release();
}

void DeckSelectAtOnceLayer::setSceneParameter(DeckSelectAtOnceLayerParameter* p) {
    // A null parameter does not clear the stored pointer. It resets the parameter already held to
    // deck 1 with no slot chosen, and does nothing if none was held.
    if (p) {
        parameter = p;
        return;
    }
    if (!parameter) return;
    parameter->deckNo = 1;
    parameter->slotNo = 0;
}

namespace {
constexpr const char* kMemberSource = "Classes/pelmora/Scene/prince/DeckSelectAtOnceLayer";
constexpr int kBaseDeckPartsLine = 122;
} // namespace

bool DeckSelectAtOnceLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    if (name && std::string(name) == "_ccbBaseDeckParts") {
        // Noted before the binding is tried, so reportMissingMembers can tell a layout that never
        // offered this name from one whose node could not be bound.
        baseDeckPartsOffered = true;
        return bindSlotParts(ccbBaseDeckParts, node, kMemberSource, kBaseDeckPartsLine);
    }
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

void DeckSelectAtOnceLayer::reportMissingMembers() const {
    if (!baseDeckPartsOffered) layoutmembers::reportAssertion(kMemberSource, kBaseDeckPartsLine);
}
// The constant exists for the side effect of its initialiser, which registers the member check
// while the program's statics are set up.
[[maybe_unused]] const bool kDeckSelectAtOnceLayerCheckRegistered =
    layoutmembers::registerOwnCheck<DeckSelectAtOnceLayer>();

engine::SEL_CCControlHandler DeckSelectAtOnceLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                  const char* name) {
    static constexpr handlertable::Button<DeckSelectAtOnceLayer> kButtons[] = {
        {"onClickedOkButton", &DeckSelectAtOnceLayer::onClickedOkButton},
    };
    // Just controls aimed at this layer are looked up in the table. Other targets and unknown
    // names fall through to the base class, which resolves the rest of the buttons.
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return DeckEditLayerBase::onResolveCCBCCControlSelector(target, name);
}

// --- entering ---

void DeckSelectAtOnceLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    EventEffectController::getInstance()->setShowEventEffect(true, -1);
    showMenus();
    // Must come before the views are built, because the deck strip is drawn for the tab held in
    // s_isPrinceTab. A parameter without a tab leaves the last used one in place.
    if (parameter && parameter->hasTab) s_isPrinceTab = parameter->isPrinceTab;
    setCaption(SCENE_DECK_SELECT_ATONCE, true, this);
    setText("_okButtonLabel", lang("10001"));
    // Comes before the caption and the index below: when a backup is read, this call replaces
    // parameter->deckNo with the backed up number and chooses currentDeck.
    loadEditDeckList();
    if (caption) caption->setCaptionName(currentDeck.deckName);
    // Deck numbers start at 1 and indexes at 0, so deck 3 gives index 2. A deck number of 0 would
    // give -1 and is raised to 0.
    currentDeckIndex = std::max(0, (parameter ? parameter->deckNo : 1) - 1);
    if (ccbBaseDeckParts) {
        ccbBaseDeckParts->initializeParts(currentDeckIndex);
        ccbBaseDeckParts->setCallbackOnWillChangeDeck(
            [this](int index, int step) { onWillChangeDeck(index, step); });
        ccbBaseDeckParts->setCallbackOnChangeDeck([this](int index) { onChangeDeck(index); });
    }

    // Members of the deck on screen, as it is when the list is sorted, come first.
    loadLists(
        [this](const TUserCard& a, const TUserCard& b) {
            // Gives 1 when a is in the deck and b is not, -1 the other way round, and 0 when both
            // or neither are, which leaves the pair to the other sort keys. The lambda reads
            // currentDeck at the time of the comparison, not a copy made here.
            return (CardLogic::isBattleMember(a, currentDeck) ? 1 : 0) -
                   (CardLogic::isBattleMember(b, currentDeck) ? 1 : 0);
        },
        [this](const TUserMemoryPiece& a, const TUserMemoryPiece& b) {
            return (MemopiLogic::isBattleMember(a, currentDeck) ? 1 : 0) -
                   (MemopiLogic::isBattleMember(b, currentDeck) ? 1 : 0);
        });

    // Runs before the grids are set up, since it may choose the slot named by the parameter, and
    // the cell filling below marks items according to that choice.
    setDeckLayout();
    setUpPrinceView();
    setUpMemopiView();
    setUpSortAndTab();
    showGrids();
    // Needs the grids to exist: a view pointer that is still null is skipped and its scroll offset
    // would not be restored.
    restoreParameter();

    if (engine::Node* holder = getObject("_deckGuideRoot")) {
        // Emptied first, so entering the layer again does not stack a second page indicator on the
        // old one.
        holder->removeAllChildren();
        pageController = PageController::create();
        PageControllerConfig config;
        config.pageCount = PelmoraAppConfig::getMaxDeckCount();
        config.spacing = 10;
        pageController->setConfig(config);
        pageController->setCurrentPage(std::max(0, (parameter ? parameter->deckNo : 1) - 1));
        holder->addChild(pageController);
    }
    setButtonState();
    setSortButtonColorByFiltering();
    dispMemopiEmptyInfo();
}

// --- the editing list ---

void DeckSelectAtOnceLayer::loadEditDeckList() {
    // Fills the editing list from one of two sources: the temporary backup, if it is marked for
    // reading, or else the database. In both cases currentDeck becomes a separate copy, and later
    // edits reach the list through updateEditingDeckList.
    editingDeckList.clear();
    baseStatusList.clear();
    ConfigDeckSaveTemporary* saved = ConfigDeckSaveTemporary::getInstance();
    const int deckNo = parameter ? parameter->deckNo : 1;
    if (saved->isNeedReadData()) {
        const int storedNo = saved->deckNo;
        // The parameter follows the backup, because the player may have moved to another deck than
        // the one the screen was opened with. onEnter computes the deck index from it afterwards.
        if (parameter) parameter->deckNo = storedNo;
        deckChanged = saved->isDeckChage();
        editingDeckList = saved->getDeckData();
        baseStatusList = saved->getDeckBaseStatusData();
        // A stored number outside the list falls back to the first deck. With five decks, number 5
        // gives index 4 and is used, while 0 gives -1 and 6 gives 5, and both fall back.
        const int index = storedNo - 1;
        if (index >= 0 && index < static_cast<int>(editingDeckList.size()))
            currentDeck = editingDeckList[index];
        else if (!editingDeckList.empty())
            currentDeck = editingDeckList.front();
        if (deckChanged) setButtonState();
    } else {
        currentDeck = TUserDeckDao::selectById(accountId(), deckNo);
        // Other methods read deck N at index N - 1, so the decks have to come in number order
        // without gaps.
        auto [begin, end] = TUserDeckDao::selectAll();
        for (auto it = begin; it != end; ++it) {
            editingDeckList.push_back(it->second);
            // The totals of the decks as stored are kept as the reference against which
            // recalcTotalStatus shows the edited totals.
            baseStatusList.push_back(DeckStatusLogic::calcTotalStatus(it->second));
        }
    }
    // The reference totals are read by index: keep them as long as the decks.
    baseStatusList.resize(editingDeckList.size());
    // Sorts currentDeck alone; the list entries keep the order they came in, and their cards are
    // sorted just before sending.
    reorderSlotNo();
}

// Counterpart of the backup branch in loadEditDeckList. The reference totals are stored as well:
// calculated again from the edited decks, they would no longer show the difference from the saved
// state. The number is written 1-based, so index 2 is stored as deck 3.
void DeckSelectAtOnceLayer::saveEditingDeckList() {
    ConfigDeckSaveTemporary* saved = ConfigDeckSaveTemporary::getInstance();
    saved->setDeckData(editingDeckList);
    saved->setDeckBaseStatusData(baseStatusList);
    saved->deckNo = currentDeckIndex + 1;
    saved->setDeckChangeFlag(deckChanged);
}

void DeckSelectAtOnceLayer::updateEditingDeckList(TUserDeck deck) {
    // Matched by deck number, not by index, so a deck whose number is not in the list changes
    // nothing.
    for (TUserDeck& entry : editingDeckList)
        if (entry.deckNo == deck.deckNo) entry = deck;
}

void DeckSelectAtOnceLayer::refreshDeckMember(DeckRefreshType type) {
    // The order matters. The list takes the edits first, then the choice is dropped, so the redraw
    // that follows marks no slot or item as chosen. Callers that still need the chosen slot or id
    // must read it before calling this.
    updateEditingDeckList(currentDeck);
    setDeckSelectState(DeckSelectType::None);
    redrawConnectedDecks(currentDeck, type);
}

void DeckSelectAtOnceLayer::redrawDeckBase(const TUserDeck& deck) {
    if (!ccbBaseDeckParts) return;
    LoopPageView* pageView = ccbBaseDeckParts->getPageView();
    // These sets remember which slots were drawn from an entry. The loops up to kMaxSlot then draw
    // the others with an empty card or piece, which wipes the picture of a member just taken out.
    // With princes in slots 1 and 3, slots 2, 4 and 5 are blanked.
    std::set<int> princeSlots, pieceSlots;
    for (const TUserDeckCard& slot : deck.deckCardList) {
        princeSlots.insert(slot.slotNo);
        ccbBaseDeckParts->setDispDataTuserCardAt(slot.slotNo, selectedUserCardId,
                                                 TUserCardDao::selectById(slot.userCardId), deck, pageView,
                                                 nullptr);
    }
    for (int n = 1; n <= kMaxSlot; ++n)
        if (!princeSlots.count(n))
            ccbBaseDeckParts->setDispDataTuserCardAt(n, selectedUserCardId, TUserCard(), deck, pageView,
                                                     nullptr);
    for (const TUserDeckMemoryPiece& slot : deck.deckMemoryPieceList) {
        pieceSlots.insert(slot.slotNo);
        ccbBaseDeckParts->setDispDataTUserMemoryPieceAt(
            slot.slotNo, selectedUserMemoryPieceId, TUserMemoryPieceDao::selectById(slot.userMemoryPieceId),
            deck, pageView, nullptr);
    }
    for (int n = 1; n <= kMaxSlot; ++n)
        if (!pieceSlots.count(n))
            ccbBaseDeckParts->setDispDataTUserMemoryPieceAt(n, selectedUserMemoryPieceId, TUserMemoryPiece(),
                                                            deck, pageView, nullptr);
    recalcTotalStatus(deck);
    ccbBaseDeckParts->changeView(deck.deckNo - 1, s_isPrinceTab);
    // The cell index is checked against the strip's own deck count, which need not match the list;
    // a deck number of 0 would give -1.
    if (deck.deckNo - 1 >= 0 && deck.deckNo - 1 < ccbBaseDeckParts->getDeckCount())
        ccbBaseDeckParts->setGeneratingCell(deck.deckNo - 1, true);
}

void DeckSelectAtOnceLayer::recalcTotalStatus(const TUserDeck& deck) {
    if (!ccbBaseDeckParts) return;
    const int index = deck.deckNo - 1;
    // A deck without a reference total is compared with a default one instead of reading outside
    // the list.
    const DeckTotalStatus base = index >= 0 && index < static_cast<int>(baseStatusList.size())
                                     ? baseStatusList[index]
                                     : DeckTotalStatus();
    ccbBaseDeckParts->recalcTotalStatus(DeckStatusLogic::calcTotalStatus(deck), base, index);
}

void DeckSelectAtOnceLayer::redrawConnectedDecks(const TUserDeck& deck, DeckRefreshType type) {
    const int n = static_cast<int>(editingDeckList.size());
    // An empty list must leave here, since the index arithmetic below divides by n.
    if (n == 0) return;
    const int d = deck.deckNo;
    // Turns the 1-based deck number into the 0-based indexes of its neighbours, wrapping at both
    // ends. With n = 5, deck 1 gives previous 4 and next 1, and deck 5 gives previous 3 and next
    // 0. Adding n before the second remainder is needed because -1 % 5 is -1 in C++.
    const int previous = ((d - 2) % n + n) % n;
    const int next = ((d % n) + n) % n;
    switch (type) {
    case DeckRefreshType::Current:
        redrawDeckBase(deck);
        break;
    case DeckRefreshType::WithNeighbours:
        redrawDeckBase(deck);
        redrawDeckBase(editingDeckList[previous]);
        redrawDeckBase(editingDeckList[next]);
        break;
    case DeckRefreshType::Incoming: {
        // Draws the neighbour that lies further on in the direction of movement, not the deck just
        // reached. It is skipped unless the strip reports that cell as generated.
        const int i = isMovingForward ? next : previous;
        if (ccbBaseDeckParts && i < ccbBaseDeckParts->getDeckCount() && ccbBaseDeckParts->isGeneratingCell(i))
            redrawDeckBase(editingDeckList[i]);
        break;
    }
    }
}

void DeckSelectAtOnceLayer::changeConnectedView(int index) {
    const int n = static_cast<int>(editingDeckList.size());
    if (n == 0 || !ccbBaseDeckParts) return;
    // Adding n keeps the left neighbour of index 0 from going negative: with five decks the two
    // cells are 4 and 1. With a single deck both calls address that deck.
    ccbBaseDeckParts->changeView((index + n - 1) % n, s_isPrinceTab);
    ccbBaseDeckParts->changeView((index + n + 1) % n, s_isPrinceTab);
}

void DeckSelectAtOnceLayer::onWillChangeDeck(int index, int step) {
    // The direction is kept for onChangeDeck, whose Incoming redraw picks the next or the previous
    // deck by it. A move that ends on the same deck leaves it as it was.
    if (index != currentDeckIndex) isMovingForward = step > 0;
}

void DeckSelectAtOnceLayer::onChangeDeck(int index) {
    // Nothing is done when the strip settles on the same deck again, so the player's current
    // choice survives.
    if (index == currentDeckIndex) return;
    if (index < 0 || index >= static_cast<int>(editingDeckList.size())) return;
    if (ccbBaseDeckParts) ccbBaseDeckParts->setNodeSelectVisibleAll(false, s_isPrinceTab);
    // The choice belongs to the deck being left, so it is dropped before that deck is drawn one
    // last time.
    setDeckSelectState(DeckSelectType::None);
    redrawDeckBase(currentDeck);
    // Must precede the assignment below, which overwrites the working copy and with it edits the
    // list has not taken.
    updateEditingDeckList(currentDeck);
    currentDeck = editingDeckList[index];
    if (caption) caption->setCaptionName(currentDeck.deckName);
    currentDeckIndex = index;
    if (pageController) pageController->setCurrentPage(index);
    redrawConnectedDecks(editingDeckList[index], DeckRefreshType::Incoming);
    // The OK button describes the shown deck, so its state and label are worked out again for the
    // new one.
    setButtonState();
    redraw();
}

// --- selection and slot edits ---

void DeckSelectAtOnceLayer::setDeckSelectState(DeckSelectType type, int slotNo, long userCardId,
                                               long userMemoryPieceId) {
    // Keeps the two kinds of choice exclusive. A DeckFrame choice of slot 3 leaves selectedSlotNo
    // at 3 and both ids at 0; a MemberList choice keeps the ids and zeroes the slot. None clears
    // the three values, whatever arguments were passed.
    deckSelectType = type;
    selectedSlotNo = type == DeckSelectType::DeckFrame ? slotNo : 0;
    selectedUserCardId = type == DeckSelectType::MemberList ? userCardId : 0;
    selectedUserMemoryPieceId = type == DeckSelectType::MemberList ? userMemoryPieceId : 0;
}

std::int64_t DeckSelectAtOnceLayer::princeAt(int slotNo) const {
    // Looks in the working copy, so it sees edits that are not yet in editingDeckList. Callers
    // take 0 as an empty slot.
    return DeckStatusLogic::getUserCardIdBySlotNo(currentDeck.deckCardList, slotNo);
}

std::int64_t DeckSelectAtOnceLayer::memopiAt(int slotNo) const {
    return DeckStatusLogic::getUserMemoryPieceIdBySlotNo(currentDeck.deckMemoryPieceList, slotNo);
}

int DeckSelectAtOnceLayer::slotOfPrince(std::int64_t userCardId) const {
    // Id 0 stands for no prince and is answered with slot 0 at once, so it can never match an
    // entry of the deck.
    return userCardId == 0 ? 0 : DeckStatusLogic::getSlotNoByUserCardId(currentDeck.deckCardList, userCardId);
}

int DeckSelectAtOnceLayer::slotOfMemopi(std::int64_t id) const {
    return id == 0 ? 0 : DeckStatusLogic::getSlotNoByUserMemoryPieceId(currentDeck.deckMemoryPieceList, id);
}

bool DeckSelectAtOnceLayer::isDeckMemberSelected() const {
    // True for a chosen slot that holds a prince. A chosen empty slot answers false here but true
    // in isDeckFrameSelected, so the tap handlers test this one first.
    return isDeckFrameSelected() && princeAt(selectedSlotNo) != 0;
}

bool DeckSelectAtOnceLayer::isDeckMemopiSelected() const {
    return isDeckFrameSelected() && memopiAt(selectedSlotNo) != 0;
}

// Appends without looking at who is in the slot. Callers take out the old occupant and any earlier
// entry of the same prince first, or the deck would hold two entries for one slot or one prince.
void DeckSelectAtOnceLayer::addUserDeckCard(long userCardId, int slotNo) {
    TUserDeckCard slot;
    slot.slotNo = slotNo;
    slot.userCardId = userCardId;
    slot.leaderFlg = slotNo == 1 ? 1 : 0;
    currentDeck.deckCardList.push_back(slot);
    reorderSlotNo();
}

void DeckSelectAtOnceLayer::removeUserDeckCardByUserCardId(long userCardId) {
    auto& cards = currentDeck.deckCardList;
    cards.erase(std::remove_if(cards.begin(), cards.end(),
                               [userCardId](const TUserDeckCard& c) { return c.userCardId == userCardId; }),
                cards.end());
    reorderSlotNo();
}

void DeckSelectAtOnceLayer::addUserDeckMemoryPiece(long userMemoryPieceId, int slotNo) {
    // Unlike the prince version, this empties the target slot itself. It does not look for the
    // same piece in another slot; callers deal with that.
    removeUserDeckMemoryPieceBySlotNo(slotNo);
    TUserDeckMemoryPiece slot;
    slot.slotNo = slotNo;
    slot.userMemoryPieceId = userMemoryPieceId;
    currentDeck.deckMemoryPieceList.push_back(slot);
    reorderSlotNo();
}

void DeckSelectAtOnceLayer::removeUserDeckMemoryPieceBySlotNo(int slotNo) {
    auto& pieces = currentDeck.deckMemoryPieceList;
    pieces.erase(std::remove_if(pieces.begin(), pieces.end(),
                                [slotNo](const TUserDeckMemoryPiece& p) { return p.slotNo == slotNo; }),
                 pieces.end());
    reorderSlotNo();
}

void DeckSelectAtOnceLayer::reorderSlotNo() {
    sortBySlot(currentDeck);
}

void DeckSelectAtOnceLayer::resetLeaderFlag() {
    // Slot 1 is the leader's. Moves change slot numbers without touching the flags, so they are
    // derived again from the numbers.
    for (TUserDeckCard& slot : currentDeck.deckCardList)
        slot.leaderFlg = slot.slotNo == 1 ? 1 : 0;
}

// --- taps ---

void DeckSelectAtOnceLayer::markSlot(int slotNo, bool chosen, bool isPrince) {
    // The mask on the strip and the stored choice are changed together, so what is highlighted
    // stays what the next tap acts on.
    if (ccbBaseDeckParts) ccbBaseDeckParts->setSlotSelectMask(slotNo, chosen, isPrince);
    if (chosen)
        setDeckSelectState(DeckSelectType::DeckFrame, slotNo);
    else
        setDeckSelectState(DeckSelectType::None);
}

// Shared by princes and pieces. The flags are reset before refreshDeckMember, because that call
// copies the deck into the list: a prince swapped from slot 3 into slot 1 has to arrive there as
// leader.
template <class Slots> void DeckSelectAtOnceLayer::swapSlots(Slots& slots, int r, int s) {
    swapSlotNo(slots, r, s);
    reorderSlotNo();
    play("11001");
    deckChanged = true;
    resetLeaderFlag();
    refreshDeckMember(DeckRefreshType::Current);
    setButtonState();
}

void DeckSelectAtOnceLayer::callbackOnBaseMemberClick(PrinceThumbnailViewItem*, int s) {
    if (isMemeberListSelected()) {
        play("11002");
        const std::int64_t p = selectedUserCardId;
        const std::int64_t q = princeAt(s);
        // The old slot of the chosen prince has to be read before the removals below, after which
        // it would be 0.
        const int t = slotOfPrince(p);
        if (q != 0) removeUserDeckCardByUserCardId(static_cast<long>(q));
        removeUserDeckCardByUserCardId(static_cast<long>(p));
        // Tapping the slot that already holds the chosen prince just takes him out. Otherwise he
        // moves in, and the former occupant gets his old slot if there was one. With prince 7
        // chosen from slot 4 and prince 9 in the tapped slot 2, 7 ends in slot 2 and 9 in slot 4;
        // had 7 not been in the deck, 9 would leave it.
        if (q != p) {
            addUserDeckCard(static_cast<long>(p), s);
            if (TUserCardDao::isById(q) && t != 0) addUserDeckCard(static_cast<long>(q), t);
        }
        deckChanged = true;
        resetLeaderFlag();
        refreshDeckMember(DeckRefreshType::Current);
        setButtonState();
        return;
    }
    // With no list item chosen, the tap is handed to tapSlot together with the action that
    // exchanges two slots.
    tapSlot(s, true, "11001", [this](int r, int t) { swapSlots(currentDeck.deckCardList, r, t); });
}

void DeckSelectAtOnceLayer::callbackOnBaseMemopiClick(MemopiThumbnailViewItem*, int s) {
    if (isMemeberListSelected()) {
        play("11001");
        const std::int64_t m = selectedUserMemoryPieceId;
        const std::int64_t q = memopiAt(s);
        if (TUserMemoryPieceDao::isById(q)) removeUserDeckMemoryPieceBySlotNo(s);
        // The same piece again means removal, which has already happened. Otherwise the order
        // counts: the old slot t is refilled with q, which also drops m from there because adding
        // empties the slot first, and then m goes into s.
        if (q != m) {
            if (const int t = slotOfMemopi(m)) addUserDeckMemoryPiece(static_cast<long>(q), t);
            addUserDeckMemoryPiece(static_cast<long>(m), s);
        }
        deckChanged = true;
        refreshDeckMember(DeckRefreshType::Current);
        setButtonState();
        return;
    }
    tapSlot(s, false, "11001", [this](int r, int t) { swapSlots(currentDeck.deckMemoryPieceList, r, t); });
}

void DeckSelectAtOnceLayer::callbackOnClick(PrinceThumbnailViewItem* item) {
    const int r = selectedSlotNo;
    // A null item comes from the reset cell and stands for the prince already in the chosen slot.
    // That makes p equal to q below, so he is taken out and nobody is put in.
    const std::int64_t p = item ? item->getStatus().userCardId : princeAt(r);
    if (isDeckMemberSelected()) {
        play("11001");
        const std::int64_t q = princeAt(r);
        removeUserDeckCardByUserCardId(static_cast<long>(q));
        if (p != q) {
            // The tapped prince is in the deck already, so the two trade places. With slot 2
            // chosen and holding 7, a tap on 9 from slot 4 removes both, then puts 7 into slot 4
            // and 9 into slot 2. If 9 is not in the deck, this block is skipped and 7 is simply
            // replaced.
            if (slotOfPrince(p) != 0) {
                const int t = slotOfPrince(p);
                removeUserDeckCardByUserCardId(static_cast<long>(p));
                addUserDeckCard(static_cast<long>(q), t);
            }
            addUserDeckCard(static_cast<long>(p), r);
        }
        deckChanged = true;
        refreshDeckMember(DeckRefreshType::Current);
    } else if (isDeckFrameSelected()) {
        play("11001");
        // The chosen slot is empty, so a prince from another slot is moved here and leaves his old
        // slot empty.
        if (slotOfPrince(p) != 0) removeUserDeckCardByUserCardId(static_cast<long>(p));
        addUserDeckCard(static_cast<long>(p), r);
        deckChanged = true;
        refreshDeckMember(DeckRefreshType::Current);
    } else {
        // Without a chosen slot the tap just marks the prince for a later tap on a slot, and a
        // second tap on him lifts the mark. The deck stays unchanged, hence no deckChanged and a
        // plain redraw of the strip.
        if (p == selectedUserCardId) {
            play("11002");
            setDeckSelectState(DeckSelectType::None);
        } else {
            play("11001");
            setDeckSelectState(DeckSelectType::MemberList, 0, static_cast<long>(p), 0);
        }
        redrawDeckBase(currentDeck);
    }
    resetLeaderFlag();
    recalcTotalStatus(currentDeck);
    setButtonState();
}

void DeckSelectAtOnceLayer::callbackOnMemopiClick(MemopiThumbnailViewItem* item) {
    const int r = selectedSlotNo;
    // As with princes, a null item means the piece in the chosen slot, and the handler then
    // removes it.
    const std::int64_t m = item ? item->getStatus().userMemoryPieceId : memopiAt(r);
    if (isDeckMemopiSelected()) {
        deckChanged = true;
        play("11002");
        const std::int64_t q = memopiAt(r);
        if (TUserMemoryPieceDao::isById(q)) removeUserDeckMemoryPieceBySlotNo(r);
        if (m != q) {
            // A piece that already sits in slot t trades places: q takes over t, whose entry is
            // dropped by the add, and m then takes r.
            if (const int t = slotOfMemopi(m)) addUserDeckMemoryPiece(static_cast<long>(q), t);
            addUserDeckMemoryPiece(static_cast<long>(m), r);
        }
    } else if (isDeckFrameSelected()) {
        deckChanged = true;
        play("11001");
        // Moves the piece out of its old slot before it enters the chosen empty one, so it is not
        // in the deck twice.
        if (const int t = slotOfMemopi(m)) removeUserDeckMemoryPieceBySlotNo(t);
        addUserDeckMemoryPiece(static_cast<long>(m), r);
    } else {
        if (m == selectedUserMemoryPieceId) {
            play("11002");
            setDeckSelectState(DeckSelectType::None);
        } else {
            play("11001");
            setDeckSelectState(DeckSelectType::MemberList, 0, 0, static_cast<long>(m));
        }
        redrawDeckBase(currentDeck);
        // A mere choice changes neither totals nor the button. Going on would also reach
        // refreshDeckMember, which would clear the choice just made.
        return;
    }
    recalcTotalStatus(currentDeck);
    refreshDeckMember(DeckRefreshType::Current);
    setButtonState();
}

void DeckSelectAtOnceLayer::onClickedPrinceResetCell() {
    // The reset cell has two effects. With an occupied slot chosen it empties that slot through
    // the null-item path; otherwise it clears the princes or pieces of the whole shown deck,
    // depending on the tab. The grid's resetsOneSlot hook uses the same test, so both must change
    // together.
    if (isDeckMemberSelected()) {
        callbackOnClick(nullptr);
    } else {
        play("11001");
        resetDeckMember();
    }
    recalcTotalStatus(currentDeck);
    setButtonState();
}

void DeckSelectAtOnceLayer::onClickedMemopiResetCell() {
    if (isDeckMemopiSelected()) {
        callbackOnMemopiClick(nullptr);
    } else {
        play("11001");
        resetDeckMember();
    }
    recalcTotalStatus(currentDeck);
    setButtonState();
}

void DeckSelectAtOnceLayer::resetDeckMember() {
    // Read before the lists are cleared. Clearing a list that was already empty does not count as
    // an edit, so OK can still leave without sending.
    const bool removed =
        s_isPrinceTab ? !currentDeck.deckCardList.empty() : !currentDeck.deckMemoryPieceList.empty();
    if (s_isPrinceTab)
        currentDeck.deckCardList.clear();
    else
        currentDeck.deckMemoryPieceList.clear();
    if (removed) deckChanged = true;
    refreshDeckMember(DeckRefreshType::Current);
    redraw();
}

// --- checks and save ---

bool DeckSelectAtOnceLayer::isDeckMemopiHasPrince(const TUserDeck& deck) {
    std::set<int> princes;
    for (const TUserDeckCard& slot : deck.deckCardList)
        princes.insert(slot.slotNo);
    // Each piece needs a prince in its own slot: pieces in slots 1 and 3 with princes in 1 and 2
    // fail because of slot 3. Entries with id 0 are passed over, since moving a piece to an empty
    // slot leaves such an entry behind in the old one.
    for (const TUserDeckMemoryPiece& slot : deck.deckMemoryPieceList)
        if (slot.userMemoryPieceId != 0 && !princes.count(slot.slotNo)) return false;
    return true;
}

bool DeckSelectAtOnceLayer::isAllDeckMemopiHasPrince() const {
    // Covers the other decks too, while setButtonState looks at the shown one alone; a deck edited
    // earlier may have been left incomplete.
    return std::all_of(editingDeckList.begin(), editingDeckList.end(),
                       [](const TUserDeck& d) { return isDeckMemopiHasPrince(d); });
}

bool DeckSelectAtOnceLayer::isAllDeckExistLeader() const {
    return std::all_of(editingDeckList.begin(), editingDeckList.end(),
                       [](const TUserDeck& d) { return DeckStatusLogic::getLeaderUserCardId(d) != 0; });
}

void DeckSelectAtOnceLayer::setButtonState() {
    // A missing leader is tested first and decides the label, so a deck that breaks both rules
    // names the leader problem. The button's text tells the player why it is disabled.
    const bool leader = std::any_of(currentDeck.deckCardList.begin(), currentDeck.deckCardList.end(),
                                    [](const TUserDeckCard& c) { return c.slotNo == 1; });
    if (!leader) {
        setBtnEnable("_okButton", false);
        setText("_okButtonLabel", lang("00852"));
        return;
    }
    const bool ok = isDeckMemopiHasPrince(currentDeck);
    setBtnEnable("_okButton", ok);
    setText("_okButtonLabel", lang(ok ? "10001" : "00853"));
}

void DeckSelectAtOnceLayer::onClickedOkButton(engine::Ref*, unsigned int) {
    // One save at a time: a second tap before the answer, or before the leave after it,
    // would send the decks again.
    if (saving) return;
    // The deck on screen may hold edits the list has not taken yet.
    updateEditingDeckList(currentDeck);
    auto refuse = [this](const char* text) {
        viewSingleButtonPopup(lang(text), lang("10001"),
                              engine::CallFunc::create([this] { hidePopup(false); }), "");
    };
    // The enabled button vouches for the shown deck alone, so both rules are tested over the whole
    // list. A refusal leaves the edits and the choice as they are.
    if (!isAllDeckExistLeader()) {
        refuse("00854");
        return;
    }
    if (!isAllDeckMemopiHasPrince()) {
        refuse("00855");
        return;
    }
    // With nothing edited there is nothing to send, and the screen is left at once.
    if (!deckChanged) {
        leaveTo([] { ApplicationManager::getInstance()->changePreviousScene(); });
        return;
    }
    for (TUserDeck& deck : editingDeckList)
        std::stable_sort(deck.deckCardList.begin(), deck.deckCardList.end(),
                         [](const TUserDeckCard& a, const TUserDeckCard& b) { return a.slotNo < b.slotNo; });
    // The menus stay disabled while the save runs; eventConnectionError turns them on again.
    setAllGlobalMenuEnable(false, false);
    // The two flags end at different times. saving blocks a second OK and stays set after a
    // successful reply until the screen is left, whereas _saveOnItsWay covers just the time until
    // the answer.
    saving = true;
    _saveOnItsWay = true;
    setBtnEnable("_okButton", false);
    // A request left from a failed attempt is detached before it is released, so a late answer of
    // the old one cannot be taken for the new save.
    if (deckUpdate) {
        if (deckUpdate->getDelegate() == this) deckUpdate->setDelegate(nullptr);
        deckUpdate->release();
    }
    showLoadingConnect();
    deckUpdate = new ConfigDeckUpdate();
    deckUpdate->init();
    deckUpdate->setDelegate(this);
    // The decks and the delegate have to be set before setEditType, which starts the send.
    deckUpdate->setUserDeckList(editingDeckList);
    // A send refused at once answers nothing: the back key must not stay held.
    if (!deckUpdate->setEditType(ConfigDeckUpdate::EditAtOnce)) _saveOnItsWay = false;
}

// Every send of the save, retries from the error popup included.
void DeckSelectAtOnceLayer::eventConnectionStart(std::string apiPath) {
    // Needed for retries, because eventConnectionError has cleared the flag by then.
    if (apiPath == ConfigDeckUpdate::RequestTag) _saveOnItsWay = true;
}

void DeckSelectAtOnceLayer::eventConnectionEnd(std::string apiPath, engine::Ref*) {
    hideLoadingConnect();
    connectionFailed = false;
    // Replies to other requests end here, after the loading display is gone and the error mark is
    // lifted.
    if (apiPath != ConfigDeckUpdate::RequestTag) return;
    _saveOnItsWay = false;
    // The local decks are written only now, so a failed save leaves the database at its former
    // state.
    for (const TUserDeck& deck : editingDeckList)
        TUserDeckDao::updateEntity(deck);
    // Equal begin and end mean that there are no favourite princes; in that case the list of
    // cut-in princes already shown is emptied.
    if (TUserFavoritePrinceDao::selectAll().first == TUserFavoritePrinceDao::selectAll().second)
        ConfigMypage::getInstance()->cutinShownPrinceIds.clear();
    AccountLogic::updateLeaderCardInfo();
    play("11001");
    // The screen is left a moment later instead of from within the reply's own callback. saving is
    // still true in between, so OK stays blocked.
    scheduleOnce(schedule_selector(DeckSelectAtOnceLayer::changePreviousScene), 0.1f);
}

void DeckSelectAtOnceLayer::changePreviousScene(float) {
    leaveTo([] { ApplicationManager::getInstance()->changePreviousScene(); });
}

void DeckSelectAtOnceLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    hideLoadingConnect();
    connectionFailed = true;
    setAllGlobalMenuEnable(true, false);
    if (apiPath == ConfigDeckUpdate::RequestTag) {
        // Opens the way for another try with the edits kept. The button is set through
        // setButtonState, so it comes back enabled only if the shown deck meets the rules.
        saving = false;
        _saveOnItsWay = false;
        setButtonState();
    }
    // A locked deck gets its own message and returns early, so the general error handling of the
    // base class does not show a second one. The result code is tested along with the error code,
    // and other failures go to the base class.
    if (apiPath == ConfigDeckUpdate::RequestTag && deckUpdate && deckUpdate->getResultCode() == 2 &&
        deckUpdate->getErrorCode() == kErrorDeckLocked) {
        viewSingleButtonPopup(lang("00858"), lang("10001"), engine::CallFunc::create([this] {
                                  play("11001");
                                  hidePopup(false);
                              }),
                              "");
        return;
    }
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

void DeckSelectAtOnceLayer::pressedBack(Caption*) {
    // This handler neither sends nor stores the edits made so far.
    play("11002");
    leaveTo([] { ApplicationManager::getInstance()->changePreviousScene(); });
}

// --- views ---

void DeckSelectAtOnceLayer::redraw() {
    redrawGrids(true);
}

void DeckSelectAtOnceLayer::tabSwitched() {
    // Redraws the shown deck for the new tab and drops the current choice, so a prince chosen on
    // one tab cannot be applied on the other. The neighbours are switched next, so that a swipe
    // meets them in the right tab as well.
    refreshDeckMember(DeckRefreshType::Current);
    changeConnectedView(currentDeckIndex);
}

void DeckSelectAtOnceLayer::setDeckLayout() {
    // The refresh clears the choice, so the slot from the parameter can be marked only after it.
    // Slot number 0 means that none was asked for.
    refreshDeckMember(DeckRefreshType::WithNeighbours);
    if (ccbBaseDeckParts) wireSlotTaps(ccbBaseDeckParts);
    if (parameter && parameter->slotNo != 0) {
        setDeckSelectState(DeckSelectType::DeckFrame, parameter->slotNo);
        if (ccbBaseDeckParts) ccbBaseDeckParts->setSlotSelectMask(parameter->slotNo, true, s_isPrinceTab);
    }
}

void DeckSelectAtOnceLayer::setUpPrinceView() {
    deckedit::GridHooks<PrinceThumbnailViewItem> hooks;
    hooks.resetsOneSlot = [this] { return isDeckMemberSelected(); };
    // Reads the choice and the deck each time a cell is filled, so a refill is enough to update
    // the marks. The prince of the chosen slot is passed just while a slot is chosen, and 0
    // otherwise.
    hooks.fill = [this](PrinceThumbnailViewItem* item, int entry) {
        const TUserCard& card = cardContainer->getUserCard(entry);
        item->setStatus(PrinceThumbnailViewItem::Status::createDeckSelectStatus(
            card.userCardId, isDeckFrameSelected() ? princeAt(selectedSlotNo) : 0, selectedUserCardId,
            currentDeck, static_cast<int>(cardContainer->getCurrentSortType()), isDeckFrameSelected(),
            slotOfPrince(card.userCardId), false, true));
    };
    hooks.onResetCell = [this] { onClickedPrinceResetCell(); };
    setUpPrinceGrid(hooks);
}

void DeckSelectAtOnceLayer::setUpMemopiView() {
    deckedit::GridHooks<MemopiThumbnailViewItem> hooks;
    hooks.resetsOneSlot = [this] { return isDeckMemopiSelected(); };
    // Same scheme as for princes: the piece of the chosen slot, the piece chosen in the list and
    // the slot this piece occupies decide how the cell is marked.
    hooks.fill = [this](MemopiThumbnailViewItem* item, int entry) {
        const TUserMemoryPiece& piece = memopiContainer->getViewPiece(entry);
        item->setStatus(MemopiThumbnailViewItem::Status::createDeckSelectStatus(
            piece.userMemoryPieceId, isDeckFrameSelected() ? memopiAt(selectedSlotNo) : 0,
            selectedUserMemoryPieceId, currentDeck, static_cast<int>(memopiContainer->getCurrentSortType()),
            isDeckFrameSelected(), slotOfMemopi(piece.userMemoryPieceId), true, true));
    };
    hooks.onResetCell = [this] { onClickedMemopiResetCell(); };
    setUpMemopiGrid(hooks);
}

void DeckSelectAtOnceLayer::removePrinceSortPopup() {
    // The field is cleared before the popup is taken down, so code that runs during the removal no
    // longer finds it.
    PrinceSortPopup* popup = princeSortPopup;
    princeSortPopup = nullptr;
    deckedit::removeKeepingAlive(popup);
}

void DeckSelectAtOnceLayer::removeMemopiSortPopup() {
    MemopiSortPopup* popup = memopiSortPopup;
    memopiSortPopup = nullptr;
    deckedit::removeKeepingAlive(popup);
}

void DeckSelectAtOnceLayer::showPrinceSimpleDetailPopup(const TUserCard& card) {
    princeSimpleDetailPopup = createPrinceDetailPopup(card);
    if (!princeSimpleDetailPopup) return;
    // The card is captured by value, because the reference passed in may be gone when the button
    // is pressed.
    princeSimpleDetailPopup->callbackOnSkillDetail = [this, card](PrinceSimpleDetailPopup* shown) {
        play("11001");
        showPrinceSkillPopup(card);
        // The field is cleared before the removal, and nothing captured is used afterwards, since
        // removing the popup may destroy this very callback.
        princeSimpleDetailPopup = nullptr;
        shown->removeFromScreen();
    };
    princeSimpleDetailPopup->callbackOnEnd = [this](PrinceSimpleDetailPopup* shown) {
        princeSimpleDetailPopup = nullptr;
        shown->removeFromScreen();
    };
    princeSimpleDetailPopup->setLockButton(false);
    addChild(princeSimpleDetailPopup, kPopupZOrder);
}

void DeckSelectAtOnceLayer::showPrinceSkillPopup(const TUserCard& card) {
    princeSkillPopup = PrinceSkillPopup::openOn(this, static_cast<long>(card.cardId), card, false);
    if (!princeSkillPopup) return;
    princeSkillPopup->setCallbackOnClose([this](PrinceSkillPopup* shown) {
        play("11002");
        shown->close();
        princeSkillPopup = nullptr;
    });
}

void DeckSelectAtOnceLayer::showMemopiSimpleDetailPopup(long userMemoryPieceId) {
    memopiSimpleDetailPopup = createMemopiDetailPopup(userMemoryPieceId);
    if (!memopiSimpleDetailPopup) return;
    // The field goes with the popup, whichever button ends it.
    const auto skill = memopiSimpleDetailPopup->callbackOnSkillDetail;
    // The callback that came with the popup is copied first and called from inside the new one;
    // assigning without the copy would lose the opening of the skill popup.
    memopiSimpleDetailPopup->callbackOnSkillDetail = [this, skill](MemopiSimpleDetailPopup* shown) {
        memopiSimpleDetailPopup = nullptr;
        skill(shown);
    };
    memopiSimpleDetailPopup->callbackOnClosed = [this](MemopiSimpleDetailPopup* shown) {
        memopiSimpleDetailPopup = nullptr;
        shown->removeFromScreen();
    };
    addChild(memopiSimpleDetailPopup, kPopupZOrder);
}

void DeckSelectAtOnceLayer::showMemopiSkillPopup(long userMemoryPieceId) {
    memopiSkillPopup = MemopiSkillPopup::openOn(this, userMemoryPieceId, kPopupZOrder);
    if (!memopiSkillPopup) return;
    memopiSkillPopup->setCallbackOnClosed([this](MemopiSkillPopup* shown) {
        memopiSkillPopup = nullptr;
        shown->removeFromScreen();
    });
}

void DeckSelectAtOnceLayer::backupParameter() {
    // The shown deck first: a prince tap sets its leader flags after the last copy into the
    // list, and the detail screen's return would bring the deck back without them.
    updateEditingDeckList(currentDeck);
    saveEditingDeckList();
    // The decks are backed up even without a parameter; just the scroll offsets need one to be
    // kept in.
    if (!parameter) return;
    parameter->isBackedUp = true;
    if (princeView) parameter->princeScrollOffset = princeView->getScrollOffset();
    if (memopiView) parameter->memopiScrollOffset = memopiView->getScrollOffset();
}

void DeckSelectAtOnceLayer::restoreParameter() {
    // Offsets count only after backupParameter has set isBackedUp; at a first opening the grids
    // keep their own starting position. The flag is not cleared here, so entering again with the
    // same parameter restores again.
    if (!parameter || !parameter->isBackedUp) return;
    if (princeView) princeView->setScrollOffset(parameter->princeScrollOffset);
    if (memopiView) memopiView->setScrollOffset(parameter->memopiScrollOffset);
}

bool DeckSelectAtOnceLayer::closePopup() {
    // Closes at most one popup per call and answers true if it did, so the caller knows that the
    // request is used up. False means that none of these popups was open.
    if (deckedit::hideSortSearchPopup(this)) return true;
    if (princeSortPopup) {
        removePrinceSortPopup();
        return true;
    }
    if (memopiSortPopup) {
        removeMemopiSortPopup();
        return true;
    }
    if (princeSimpleDetailPopup) {
        // The pointer is moved to a local and the field cleared before the removal, so the field
        // never points to a popup that is already gone. The popups below follow the same order.
        PrinceSimpleDetailPopup* popup = princeSimpleDetailPopup;
        princeSimpleDetailPopup = nullptr;
        popup->removeFromScreen();
        return true;
    }
    if (memopiSimpleDetailPopup) {
        MemopiSimpleDetailPopup* popup = memopiSimpleDetailPopup;
        memopiSimpleDetailPopup = nullptr;
        popup->removeFromScreen();
        return true;
    }
    if (princeSkillPopup) {
        PrinceSkillPopup* popup = princeSkillPopup;
        princeSkillPopup = nullptr;
        popup->close();
        return true;
    }
    if (memopiSkillPopup) {
        MemopiSkillPopup* popup = memopiSkillPopup;
        memopiSkillPopup = nullptr;
        popup->removeFromScreen();
        return true;
    }
    return false;
}
