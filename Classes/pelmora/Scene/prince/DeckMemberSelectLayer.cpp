/*
 * Lets the player fill or empty one slot of a deck; sceneParameter names both the deck and the
 * slot. onEnter loads the deck twice over: loadedDeck stays as it was read, while taps in the
 * table change editDeck, which the cells, the totals and the sort's member ranking read. The OK
 * button sends editDeck, and only a successful reply writes it to the stored deck and leaves the
 * screen. While _saving is true the back key does nothing. The sort is class-wide, so it outlives
 * the screen, and each change that is accepted is also saved.
 */
#include "Classes/pelmora/Scene/prince/DeckMemberSelectLayer.h"

#include <algorithm>
#include <cstdio>

#include "Classes/pelmora/Config/ConfigDeckUpdate.h"
#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Scene/prince/DeckEditSupport.h"
#include "Classes/pelmora/Scene/prince/DeckMemberSelectLayerParameter.h"
#include "Classes/pelmora/Scene/prince/PrinceBookGrid.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/constants/SortDefaults.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardCustomDao.h"
#include "Classes/pelmora/data/card/TUserFavoritePrinceDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/logic/AccountLogic.h"
#include "Classes/pelmora/logic/DeckStatusLogic.h"
#include "Classes/pelmora/logic/SortedCardContainer.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/prince/DeckTotalStatusNode.h"
#include "Classes/pelmora/parts/prince/PrinceSortPopup.h"
#include "Classes/pelmora/parts/prince/story/PrinceBookItem.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseModule.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/actions/ActionInstant.h"
#include "engine/ui/ControlButton.h"

namespace {
void play(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

using cnlang::lang;

ConfigSortPrince defaultSort() {
    const sortdefault::SortDefault& d = sortdefault::DeckMemberSelectLayer::prince;
    return ConfigSortPrince(static_cast<ConfigSortPrince::SortType>(d.sortType), d.ascending, d.membersFirst);
}
} // namespace

// The order of these two definitions matters: statics in one source file are initialised from top
// to bottom, and g_configSort copies the default.
const ConfigSortPrince DeckMemberSelectLayer::s_defaultConfigSort = defaultSort();
ConfigSortPrince DeckMemberSelectLayer::g_configSort = DeckMemberSelectLayer::s_defaultConfigSort;

DeckMemberSelectLayer* DeckMemberSelectLayer::create() {
    return engine::createAutoreleased<DeckMemberSelectLayer>();
}

DeckMemberSelectLayer::DeckMemberSelectLayer() {
    PrinceWarehouseModule::installOn(this);
    // Created with new, so this screen holds the first reference and gives it back in the
    // destructor.
    cardContainer = new SortedCardContainer();
}

DeckMemberSelectLayer::~DeckMemberSelectLayer() {
    // The filter sheet's remembered position lasts as long as this screen.
    PrinceSortPopup::resetScrollViewOffsetY(SCENE_DECK_MEMBER_SELECT, 0);
    // The table is a child node and is let go only by the base class destructor, after this
    // class's part is gone. Without its pointers cleared it could still call back into a
    // half-destroyed screen.
    if (listView) {
        listView->setDataSource(nullptr);
        listView->setDelegate(nullptr);
    }
    if (deckUpdate) {
        // A reply after the screen is gone must not reach it.
        if (deckUpdate->getDelegate() == this) deckUpdate->setDelegate(nullptr);
        deckUpdate->release();
    }
    if (cardContainer) cardContainer->release();
}

bool DeckMemberSelectLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler DeckMemberSelectLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                  const char* name) {
    static constexpr handlertable::Button<DeckMemberSelectLayer> kButtons[] = {
        {"onClickedSortButton", &DeckMemberSelectLayer::onClickedSortButton},
        {"onClickedOkButton", &DeckMemberSelectLayer::onClickedOkButton},
    };
    // Only selectors aimed at this screen are resolved here; for another target or an unknown name
    // the layout loader gets no handler from this table.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void DeckMemberSelectLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The list reaches up to the header.
    engine::Node* list = getObject("_princeListArea");
    engine::Node* header = getObject("_headerArea");
    // The width stays and the height becomes the distance between the two positions: a header at y
    // 900 and a list at y 120 give a height of 780. If either node is missing the layout's own
    // size stands.
    if (list && header)
        list->setContentSize(
            engine::Size(list->getContentSize().width, header->getPositionY() - list->getPositionY()));
}

void DeckMemberSelectLayer::buildViews() {
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
}

void DeckMemberSelectLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // Shared way out for the main menu and the status bar. The scene change is stored in
    // captionEndAction before hideCaption is called, and type is copied into it because leave has
    // returned by the time a later call runs it.
    auto leave = [this](PelmoraSceneType type) {
        captionEndAction = [type] {
            ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(type, nullptr));
        };
        hideCaption();
        return true;
    };
    showGlobalMainMenu(true, 0.4f, 0.2f, leave);
    showStatusBar(true, 0.5f, 0.2f, leave, true);
    setCaption(SCENE_DECK_MEMBER_SELECT, true, this);
    // Must come before the totals, the sort and the table, which all read the loaded deck.
    loadEditDeckList();
    // Kept as the starting point for the totals, so that later edits are compared with the deck as
    // it was on entry.
    baseTotalStatus = DeckStatusLogic::calcTotalStatus(loadedDeck);

    const std::vector<TUserCard> cards = deckedit::deckablePrinces();
    g_configSort.loadSaveData();
    cardContainer->setCardList(cards);
    // The princes of the edited deck rank as high-priority members.
    cardContainer->setHighPriorityMemberSortComparator([this](const TUserCard& a, const TUserCard& b) {
        // Gives 1 when only a is in the deck, -1 when only b is, and 0 when both or neither are.
        // It reads editDeck at the time of the call, so a sort applied after some taps ranks by
        // the edited members.
        return (isBattleMember(a) ? 1 : 0) - (isBattleMember(b) ? 1 : 0);
    });
    // When the saved sort cannot be used the default replaces it in the save data too, so the next
    // visit starts from the default.
    if (!cardContainer->applySortAndFilterByEnabledConfig(g_configSort, s_defaultConfigSort))
        g_configSort.overwriteAndSave(s_defaultConfigSort);

    char count[48];
    // Uses the full count, not the filtered one, so a filter does not change the figure shown
    // against the limit. Two ints and a slash need at most 24 bytes with the end mark.
    std::snprintf(count, sizeof count, "%d/%d", cardContainer->getCardAllCount(),
                  TAccountDao::selectById(PlatformUtils::getAccountId<long>()).cardLimit);
    setText("_memberCountLabel", count);

    engine::Node* area = getObject("_princeListArea");
    // A second onEnter on the same screen keeps the existing table instead of adding another over
    // it.
    if (!listView && area) {
        listView = engine::TableView::create(this, area->getContentSize());
        if (listView) {
            listView->setDelegate(this);
            listView->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
            area->addChild(listView);
            listView->reloadData();
        }
    }
    refreshTotalStatus();
    // Needs the filled table, because restoring the scroll position depends on the height of its
    // content.
    setupScrollBar();
    // A saved filter may already hide princes: the button shows it from the start, not only
    // after the next sort.
    setSortButtonColorByFiltering();
    // A thumb just missing the small sort button still sorts.
    if (auto* sort = dynamic_cast<engine::ControlButton*>(getObject("_sortButton")))
        sort->setTouchExtendMargin(5.f);
}

// --- the deck ---

void DeckMemberSelectLayer::loadEditDeckList() {
    // Without a parameter the deck number falls back to 0.
    const int deckNo = sceneParameter ? sceneParameter->deckNo : 0;
    loadedDeck = TUserDeckDao::selectById(PlatformUtils::getAccountId<long long>(), deckNo);
    editDeck = loadedDeck;
}

// Keeps one entry for each slot: an existing entry only gets the new id, and a slot without one
// gets a new entry at the end of the list. The list can therefore be out of slot order until the
// OK button sorts it. A new entry for slot 1 carries the leader flag, any other slot 0.
void DeckMemberSelectLayer::setUserDeckCard(int slotNo, std::int64_t userCardId) {
    for (TUserDeckCard& slot : editDeck.deckCardList) {
        if (slot.slotNo != slotNo) continue;
        slot.userCardId = userCardId;
        return;
    }
    TUserDeckCard slot;
    slot.slotNo = slotNo;
    slot.userCardId = userCardId;
    slot.leaderFlg = slotNo == 1 ? 1 : 0;
    editDeck.deckCardList.push_back(slot);
}

// An emptied slot has no entry at all rather than an entry with id 0. A slot that is already empty
// is left alone.
void DeckMemberSelectLayer::removeUserDeckCard(int slotNo) {
    auto& cards = editDeck.deckCardList;
    cards.erase(std::remove_if(cards.begin(), cards.end(),
                               [slotNo](const TUserDeckCard& c) { return c.slotNo == slotNo; }),
                cards.end());
}

// Answers from the deck as loaded, without the edits made since; -1 means that the slot has no
// entry.
std::int64_t DeckMemberSelectLayer::getUserCardIdBySlotNo(int slotNo) const {
    for (const TUserDeckCard& slot : loadedDeck.deckCardList)
        if (slot.slotNo == slotNo) return slot.userCardId;
    return -1;
}

// The reverse lookup, also on the loaded deck; -1 means that the prince is in none of its slots.
int DeckMemberSelectLayer::getSlotNoByUserCardId(std::int64_t userCardId) const {
    for (const TUserDeckCard& slot : loadedDeck.deckCardList)
        if (slot.userCardId == userCardId) return slot.slotNo;
    return -1;
}

// Both entries are removed and made anew, so the leader flag follows the slot and not the prince.
// With prince 10 in slot 1 and slot 2 empty, slot 2 gets prince 10 without the flag and slot 1
// ends with no entry. Two empty slots change nothing.
void DeckMemberSelectLayer::switchUserDeckCard(int slotA, int slotB) {
    const std::int64_t a = getUserCardIdBySlotNo(slotA);
    const std::int64_t b = getUserCardIdBySlotNo(slotB);
    if (a <= 0 && b <= 0) return;
    removeUserDeckCard(slotA);
    removeUserDeckCard(slotB);
    if (a > 0) setUserDeckCard(slotB, a);
    if (b > 0) setUserDeckCard(slotA, b);
}

// Compares the player's own card id, not the master cardId, so a second copy of the same prince
// does not count as a member.
bool DeckMemberSelectLayer::isBattleMember(const TUserCard& card) const {
    return std::any_of(editDeck.deckCardList.begin(), editDeck.deckCardList.end(),
                       [&card](const TUserDeckCard& slot) { return slot.userCardId == card.userCardId; });
}

void DeckMemberSelectLayer::refreshTotalStatus() {
    if (auto* totals = getObjectAs<DeckTotalStatusNode>("_deckTotalStatusNode"))
        totals->showTotalStatus(DeckStatusLogic::calcTotalStatus(editDeck), baseTotalStatus);
}

void DeckMemberSelectLayer::setSortButtonColorByFiltering() {
    setBtnimg("btn_sort", deckedit::sortButtonImage(deckedit::isFiltered(cardContainer)));
}

// --- the list ---

engine::Size DeckMemberSelectLayer::cellSizeForTable(engine::TableView*) {
    return engine::Size(princebookgrid::kCellWidth, princebookgrid::kCellHeight);
}

// Counts table rows, not princes, and takes only those the filter lets through.
ssize_t DeckMemberSelectLayer::numberOfCellsInTableView(engine::TableView*) {
    return princebookgrid::rowsFor(cardContainer->getCardCount());
}

engine::TableViewCell* DeckMemberSelectLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::TableViewCell* cell = princebookgrid::row(
        table, [this](PrinceBookItem* tapped) { callbackOnClick(tapped); },
        [this](PrinceBookItem* tapped) { callbackOnLongClick(tapped); });
    // Each cell takes its deck mark from editDeck while it is being filled, so a change to the
    // deck becomes visible only after the table is reloaded.
    const int slotNo = sceneParameter ? sceneParameter->slotNo : 0;
    princebookgrid::fillRow(cell, table, static_cast<long>(idx), *cardContainer,
                            [this, slotNo](PrinceBookItem* item) {
                                item->setDeckStatus(editDeck, slotNo);
                                item->applyPrinceStyle();
                            });
    return cell;
}

void DeckMemberSelectLayer::scrollViewDidScroll(engine::ScrollView* view) {
    if (scrollBar) scrollBar->scrollViewDidScroll(view);
}

void DeckMemberSelectLayer::reloadKeepingOffset() {
    if (!listView) return;
    // The offset is read before the reload and set again without animation, so that the list does
    // not jump under the player's finger after a tap.
    const engine::Vec2 offset = listView->getContentOffset();
    listView->reloadData();
    listView->setContentOffset(offset, false);
}

void DeckMemberSelectLayer::callbackOnClick(PrinceBookItem* item) {
    if (!item) return;
    const int slotNo = sceneParameter ? sceneParameter->slotNo : 0;
    // The item's display type decides what the tap does: a removable one empties the edited slot,
    // a selectable one goes into it, and any other type leaves the deck as it is and plays no cue.
    switch (item->getDispType()) {
    case PrinceBookItem::kDispTypeRemovable:
        play("11002");
        removeUserDeckCard(slotNo);
        break;
    case PrinceBookItem::kDispTypeSelectable:
        play("11001");
        setUserDeckCard(slotNo, item->getTUserCard().userCardId);
        break;
    default:
        break;
    }
    refreshTotalStatus();
    // Comes last because the reload refills the cells, and the tapped item belongs to one of them.
    reloadKeepingOffset();
}

void DeckMemberSelectLayer::callbackOnLongClick(PrinceBookItem* item) {
    if (!item) return;
    play("11001");
    // The position goes into sceneParameter before the screen is left, so that a later setup with
    // the same parameter can scroll back to it.
    saveScrollPosition();
    // Only the id is captured, since the item may be gone when the action runs.
    const std::int64_t userCardId = item->getTUserCard().userCardId;
    captionEndAction = [userCardId] { PrinceDetailLayerParameter::changeToOwnPrince(userCardId); };
    hideCaption();
}

// --- scrolling ---

void DeckMemberSelectLayer::setupScrollBar() {
    if (!listView) return;
    princebookgrid::setupScrollBar(listView, scrollBar, getObject("_princeListArea"));
    loadScrollPosition();
}

// Does nothing without a table, a parameter or a position above 0.
void DeckMemberSelectLayer::loadScrollPosition() {
    if (!listView || !sceneParameter || sceneParameter->scrollPosition <= 0) return;
    princebookgrid::scrollToDistance(listView, sceneParameter->scrollPosition);
    // The position is used once. setupScrollBar also runs after each applied sort, and a value
    // left here would scroll the newly sorted list back to the old place.
    sceneParameter->scrollPosition = 0;
}

void DeckMemberSelectLayer::saveScrollPosition() {
    if (!listView || !sceneParameter) return;
    sceneParameter->scrollPosition = princebookgrid::scrolledDistance(listView);
}

// --- saving ---

void DeckMemberSelectLayer::onClickedOkButton(engine::Ref* sender, unsigned int) {
    // Disabled at once so that a second tap cannot start another save; the global menu is blocked
    // for the same reason, as it leads away from the screen.
    if (auto* button = dynamic_cast<engine::ControlButton*>(sender)) button->setEnabled(false);
    setAllGlobalMenuEnable(false, false);
    play("11001");
    showLoadingConnect();
    _saving = true;
    // Replaced entries sit at the end of the list, so slots 1, 3, 2 become 1, 2, 3. This has to
    // happen before the deck is handed to the request below.
    std::stable_sort(editDeck.deckCardList.begin(), editDeck.deckCardList.end(),
                     [](const TUserDeckCard& a, const TUserDeckCard& b) { return a.slotNo < b.slotNo; });
    // A request from an earlier try is cut off before it is released, so that a late reply to it
    // cannot be taken for the reply to the new one.
    if (deckUpdate) {
        if (deckUpdate->getDelegate() == this) deckUpdate->setDelegate(nullptr);
        deckUpdate->release();
    }
    deckUpdate = new ConfigDeckUpdate();
    deckUpdate->init();
    // The delegate and the deck are set before setEditType, which starts the send.
    deckUpdate->setDelegate(this);
    deckUpdate->setUserDeckList({editDeck});
    deckUpdate->editDeckNo = editDeck.deckNo;
    // A send refused at once answers nothing: the back key must not stay held.
    if (!deckUpdate->setEditType(ConfigDeckUpdate::Normal)) _saving = false;
}

// Every send of the save, retries from the error popup included, holds the back key.
void DeckMemberSelectLayer::eventConnectionStart(std::string apiPath) {
    if (apiPath == ConfigDeckUpdate::RequestTag) _saving = true;
}

void DeckMemberSelectLayer::eventConnectionEnd(std::string apiPath, engine::Ref*) {
    hideLoadingConnect();
    // Replies to other requests also arrive here; they take down the loading sign but must neither
    // store the deck nor close the screen.
    if (apiPath != ConfigDeckUpdate::RequestTag) return;
    _saving = false;
    // The stored deck changes only now, after the server has accepted it, so a failed save leaves
    // the old one in place. The row is then read back for its main deck flag.
    TUserDeckDao::updateEntity(editDeck);
    const TUserDeck& stored = TUserDeckDao::selectById(editDeck.accountId, editDeck.deckNo);
    if (stored.mainDeckFlg == 1) {
        auto [begin, end] = TUserFavoritePrinceDao::selectAll();
        // The home screen rebuilds its princes from the main deck.
        if (begin == end) ConfigMypage::getInstance()->cutinShownPrinceIds.clear();
        AccountLogic::updateLeaderCardInfo();
    }
    scheduleOnce(schedule_selector(DeckMemberSelectLayer::changePreviousScene), 0.1f);
}

void DeckMemberSelectLayer::changePreviousScene(float) {
    captionEndAction = [] { ApplicationManager::getInstance()->changePreviousScene(); };
    hideCaption();
}

// A locked deck gets a popup with a single button, since sending the same request again is not
// offered there. Other failures offer the way to the top scene or a retry.
void DeckMemberSelectLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    hideLoadingConnect();
    if (apiPath == ConfigDeckUpdate::RequestTag) _saving = false;
    // The warehouse module forwards its own failures here: the codes are the failed request's.
    ConfigBase* failed = dynamic_cast<ConfigBase*>(request);
    // When the failed request is not handed over, the codes come from the last save; with no save
    // either, both codes are 0 and the general popup appears.
    if (!failed) failed = deckUpdate;
    const int result = failed ? failed->getResultCode() : 0;
    const int error = failed ? failed->getErrorCode() : 0;
    if (apiPath == ConfigDeckUpdate::RequestTag && result == 2 && error == kErrorDeckLocked) {
        viewSingleButtonPopup(lang("00849"), lang("10001"), engine::CallFunc::create([this] {
                                  play("11001");
                                  hidePopup(false);
                              }),
                              "");
    } else {
        viewDoubleButtonPopup(
            getApiErrorMsg(apiPath, result, error), lang("00850"), engine::CallFunc::create([] {
                play("11002");
                ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_APP_TOP, nullptr));
            }),
            lang("00851"), engine::CallFunc::create([this] {
                play("11001");
                hidePopup(false);
                // With no request on offer the button only closes the popup. Otherwise _saving is
                // set before the request goes out, so the back key is held from the start.
                if (auto* request = dynamic_cast<ConfigBase*>(retryNotifyRequest)) {
                    showLoadingConnect();
                    _saving = true;
                    request->retryRequest();
                }
            }),
            "");
    }
    // Tells keyBackClicked that the open popup stands for a failed request, which makes the back
    // key retry instead of just closing it.
    isConnectionError = true;
    // Undoes the block that the OK button put on the global menu.
    setAllGlobalMenuEnable(true, false);
}

// --- sorting ---

void DeckMemberSelectLayer::onClickedSortButton(engine::Ref*, unsigned int) {
    play("11001");
    PrinceSortPopup* popup = PrinceSortPopup::createFromFile(&g_configSort, 0);
    if (!popup) return;
    sortPopup = popup;
    // The sort is applied by the second action given here. The yes button only asks the popup to
    // close, and the no button removes it with nothing applied.
    popup->setCallback(engine::CallFunc::create([] {}),
                       engine::CallFunc::create([this, popup] { applySortPopup(popup); }));
    popup->setYesCallback([](PrinceSortPopup* p) { p->close(); });
    popup->setNoCallback([this](PrinceSortPopup*) { removeSortPopup(); });
    // The largest int as z-order draws the popup above the screen's other children.
    addChild(popup, 2147483647);
}

void DeckMemberSelectLayer::applySortPopup(PrinceSortPopup* popup) {
    // Nothing was changed in the popup, so the list, its scroll position and the saved sort all
    // stay.
    if (!popup->isDirty()) {
        removeSortPopup();
        return;
    }
    // Read out while the popup still exists; it is removed further down.
    const ConfigSortPrince changed = ConfigSortPrince::createConfigSortPrinceByPrinceSortPopup(popup);
    // The sort in use is passed as the fallback. Only a result of true replaces and saves it, so a
    // filter that is turned down does not come back on the next visit.
    if (cardContainer->applySortAndFilterByEnabledConfig(changed, g_configSort)) {
        g_configSort.overwriteAndSave(changed);
        setSortButtonColorByFiltering();
    } else {
        viewSingleButtonPopup(lang("00848"), lang("10001"), engine::CallFunc::create([this] {
                                  play("11001");
                                  hidePopup(false);
                              }),
                              "");
    }
    removeSortPopup();
    if (listView) listView->reloadData();
    // The number of rows may have changed, so the bar is fitted again after the reload.
    setupScrollBar();
}

void DeckMemberSelectLayer::removeSortPopup() {
    PrinceSortPopup* popup = sortPopup;
    // The member is cleared before the popup goes, so that nothing reached during the removal
    // finds a pointer to it. With no popup open the call has no effect.
    sortPopup = nullptr;
    deckedit::removeKeepingAlive(popup);
}

// Returns whether a popup was there, which tells the back key if its press is used up.
bool DeckMemberSelectLayer::closePrinseSortPopup() {
    if (!sortPopup) return false;
    removeSortPopup();
    return true;
}

// --- leaving ---

void DeckMemberSelectLayer::keyBackClicked(engine::Event* event) {
    // Leaving while the save is on its way would lose its reply: the server would hold the
    // new deck and the stored deck the old one.
    if (_saving) return;
    // Worked out before the call below, which closes the popup and would make isOpen false. The
    // conditions are those under which that call sends a retry.
    const bool retries = isConnectionError && currentPopup && currentPopup->isOpen() &&
                         dynamic_cast<ConfigBase*>(retryNotifyRequest);
    if (deckedit::handleOpenPopupBackKey(this, isConnectionError, true)) {
        if (retries) _saving = true;
        return;
    }
    if (deckedit::hideSortSearchPopup(this)) {
        // The sort popup underneath is shown again, so the player returns to it from the search
        // with one key press.
        if (sortPopup) sortPopup->setVisible(true);
        return;
    }
    if (closePrinseSortPopup()) return;
    // The warehouse module gets the key after the popups and before the screen is left; it returns
    // true if it used it.
    if (PrinceWarehouseModule* module = PrinceWarehouseModule::findOn(this))
        if (module->keyBackClicked(event)) return;
    pressedBack(nullptr);
}

// Leaves without saving: the edits are in editDeck only and end with the screen.
void DeckMemberSelectLayer::pressedBack(Caption*) {
    play("11002");
    captionEndAction = [] { ApplicationManager::getInstance()->changePreviousScene(); };
    hideCaption();
}
