/*
 * Carries what the deck editing screens have in common: a card list and a memory-piece list, each
 * sorted in a container and shown in its own grid, with `_screen.isPrinceTab` deciding which grid
 * is visible. loadLists fills the containers, the grids read them through hooks, and taps on slots
 * or grid items, tab switches and new sort settings all end in a redraw. Since the memory-piece
 * container exists only after loadLists, several methods here accept it as null. Leaving for a
 * detail scene first backs up the screen's parameter, and the back key closes whatever is open
 * before it leaves the screen.
 */
#include "Classes/pelmora/Scene/prince/DeckEditLayerBase.h"

#include <cstdio>

#include "Classes/pelmora/Scene/prince/PrinceDetailPopupButtons.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/constants/SortDefaults.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/logic/SortedCardContainer.h"
#include "Classes/pelmora/logic/SortedMemopiContainer.h"
#include "Classes/pelmora/navigation/MemopiDetailLayerParameter.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/MemopiThumbnailView.h"
#include "Classes/pelmora/parts/common/MemopiThumbnailViewItem.h"
#include "Classes/pelmora/parts/common/PrinceThumbnailView.h"
#include "Classes/pelmora/parts/common/PrinceThumbnailViewItem.h"
#include "Classes/pelmora/parts/memopi/MemopiSortPopup.h"
#include "Classes/pelmora/parts/prince/DeckSelectAtOnceBase.h"
#include "Classes/pelmora/parts/prince/PrinceSimpleDetailPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSortPopup.h"
#include "Classes/pelmora/parts/prince/SupporterEditList.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSimpleDetailPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiTab.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseModule.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"

// The warehouse module is installed at once because keyBackClicked looks it up on this layer. The
// card container starts with one reference, owned by this object and given back in the destructor.
DeckEditLayerBase::DeckEditLayerBase(const Screen& screen) : _screen(screen) {
    PrinceWarehouseModule::installOn(this);
    cardContainer = new SortedCardContainer();
}

// The grids go first because their hooks read the containers. The memory-piece container is null
// if loadLists never ran. The scroll positions of both sort popups are dropped too, so they don't
// outlive the screen.
DeckEditLayerBase::~DeckEditLayerBase() {
    delete princeView;
    delete memopiView;
    if (memopiContainer) memopiContainer->release();
    if (cardContainer) cardContainer->release();
    PrinceSortPopup::resetScrollViewOffsetY(static_cast<PelmoraSceneType>(_screen.sceneType), 0);
    MemopiSortPopup::forgetFilterScrollOffset(this);
}

ConfigSortPrince DeckEditLayerBase::princeSortOf(const sortdefault::SortDefault& d) {
    return ConfigSortPrince(static_cast<ConfigSortPrince::SortType>(d.sortType), d.ascending, d.membersFirst);
}

ConfigSortMemopi DeckEditLayerBase::memopiSortOf(const sortdefault::SortDefault& d) {
    return ConfigSortMemopi(static_cast<ConfigSortMemopi::SortType>(d.sortType), d.ascending, d.membersFirst);
}

void DeckEditLayerBase::play(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

std::string DeckEditLayerBase::lang(const char* id) {
    return CCINIParserManager::getInstance()->getCNLang(id);
}

void DeckEditLayerBase::buildViews() {
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
}

// Fills both containers and sorts them by the saved settings. The rank functions are set before
// sorting, since the sort uses them to put deck members first.
void DeckEditLayerBase::loadLists(
    std::function<int(const TUserCard&, const TUserCard&)> princeRank,
    std::function<int(const TUserMemoryPiece&, const TUserMemoryPiece&)> memopiRank) {
    const std::vector<TUserCard> cards = deckedit::deckablePrinces();
    _screen.princeSort.loadSaveData();
    cardContainer->setCardList(cards);
    cardContainer->setHighPriorityMemberSortComparator(std::move(princeRank));
    // A false result means the saved setting could not be applied, so the default replaces it in
    // the save data as well and the next visit doesn't start from the same failing setting.
    if (!cardContainer->applySortAndFilterByEnabledConfig(_screen.princeSort, _screen.defaultPrinceSort))
        _screen.princeSort.overwriteAndSave(_screen.defaultPrinceSort);

    // Created on the first load and reused later: a new one each time would lose the reference
    // that the destructor releases.
    if (!memopiContainer) memopiContainer = new SortedMemopiContainer();
    memopiContainer->setList(deckedit::ownedPieces());
    memopiContainer->setHighPriorityMemberSortComparator(std::move(memopiRank));
    _screen.memopiSort.loadSaveData();
    if (!memopiContainer->applySortAndFilterByEnabledConfig(_screen.memopiSort, _screen.defaultMemopiSort))
        _screen.memopiSort.overwriteAndSave(_screen.defaultMemopiSort);

    // Two ints of at most 11 characters, the slash and the terminator need 24 bytes, so the text
    // always fits.
    char count[48];
    std::snprintf(count, sizeof count, "%d/%d", cardContainer->getCardAllCount(),
                  TAccountDao::selectById(PlatformUtils::getAccountId<long long>()).cardLimit);
    setText("_memberCountLabel", count);
}

// Button and tab are looked up by name and type, and a layout lacking either is simply left
// without it.
void DeckEditLayerBase::setUpSortAndTab() {
    // A thumb just missing the small sort button still sorts.
    if (auto* sort = dynamic_cast<engine::ControlButton*>(getObject("btn_sort")))
        sort->setTouchExtendMargin(5.f);
    if (auto* tab = dynamic_cast<MemopiTab*>(getObject("memopi_tab"))) {
        // The callbacks are locals, so the tab's handlers capture copies that live on after this
        // method returns.
        const auto prince = createPrinceTabTouchedCallback();
        const auto memopi = createMemopiTabTouchedCallback();
        tab->callbackOnPrinceTab = [prince](engine::ControlButton* button) { prince(button); };
        tab->callbackOnMemopiTab = [memopi](engine::ControlButton* button) { memopi(button); };
        // The button of the grid shown is off; the other grid's stays tappable.
        tab->setPrinceTabActive(!_screen.isPrinceTab);
    }
}

// Changes visibility only; redrawGrids also repaints the items.
void DeckEditLayerBase::showGrids() {
    if (princeView) princeView->setVisible(_screen.isPrinceTab);
    if (memopiView) memopiView->setVisible(!_screen.isPrinceTab);
}

// Binds a layout node to a slot member that owns a reference. A null node or one of another type
// is reported with its source position, returns false and leaves the slot as it was.
template <class SlotParts>
bool DeckEditLayerBase::bindSlotParts(SlotParts*& slot, engine::Node* node, const char* source, int line) {
    auto* parts = dynamic_cast<SlotParts*>(node);
    if (!parts) {
        layoutmembers::reportAssertion(source, line);
        return false;
    }
    // Retained before the old part is released: if the same node is bound again, releasing first
    // could destroy it.
    parts->retain();
    if (slot) slot->release();
    slot = parts;
    return true;
}
// The template's body is in this source file, so each slot type used elsewhere needs its own
// instantiation here, or linking fails. wireSlotTaps follows the same rule.
template bool DeckEditLayerBase::bindSlotParts<DeckSelectAtOnceBase>(DeckSelectAtOnceBase*&, engine::Node*,
                                                                     const char*, int);
template bool DeckEditLayerBase::bindSlotParts<SupporterEditList>(SupporterEditList*&, engine::Node*,
                                                                  const char*, int);

// Selectors aimed at another target get null here; only those for this layer are looked up in the
// table.
engine::SEL_CCControlHandler DeckEditLayerBase::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const char* name) {
    static constexpr handlertable::Button<DeckEditLayerBase> kButtons[] = {
        {"onClickedSortButton", &DeckEditLayerBase::onClickedSortButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// Connects the slots' taps and long taps to this layer. A tap on a slot of the kind not shown
// first brings up the matching grid, so the player can pick a replacement right away.
template <class SlotParts> void DeckEditLayerBase::wireSlotTaps(SlotParts* parts) {
    parts->setPrinceTapCallback([this](PrinceThumbnailViewItem* item, int slot) {
        // The tab callback toggles, whatever its name, so it may run only while the other grid is
        // shown; without this test it would switch away from the right one.
        if (!_screen.isPrinceTab) {
            createPrinceTabTouchedCallback()(nullptr);
            // The button of the grid now hidden becomes tappable again, as that is the way back to
            // it.
            if (auto* tab = dynamic_cast<MemopiTab*>(getObject("memopi_tab"))) tab->setMemopiTabActive(true);
        }
        callbackOnBaseMemberClick(item, slot);
        redraw();
    });
    parts->setPrinceLongTapCallback([this](PrinceThumbnailViewItem* item, int) {
        // An id of 0 marks an empty slot, which has no detail to show.
        if (item && item->getStatus().userCardId != 0)
            showPrinceSimpleDetailPopup(TUserCardDao::selectById(item->getStatus().userCardId));
    });
    parts->setMemopiTapCallback([this](MemopiThumbnailViewItem* item, int slot) {
        if (_screen.isPrinceTab) {
            createMemopiTabTouchedCallback()(nullptr);
            if (auto* tab = dynamic_cast<MemopiTab*>(getObject("memopi_tab"))) tab->setPrinceTabActive(true);
        }
        callbackOnBaseMemopiClick(item, slot);
        redraw();
    });
    parts->setMemopiLongTapCallback([this](MemopiThumbnailViewItem* item, int) {
        if (item && item->getStatus().userMemoryPieceId != 0)
            showMemopiSimpleDetailPopup(static_cast<long>(item->getStatus().userMemoryPieceId));
    });
}
template void DeckEditLayerBase::wireSlotTaps<DeckSelectAtOnceBase>(DeckSelectAtOnceBase*);
template void DeckEditLayerBase::wireSlotTaps<SupporterEditList>(SupporterEditList*);

// Builds the grid once; later calls change nothing. The caller's other hooks are kept, while the
// count, tap, long-tap and after-tap hooks are replaced here. `entry` is a position in the
// container's current list, so a changed filter needs a reloadData before positions match again.
void DeckEditLayerBase::setUpPrinceGrid(deckedit::GridHooks<PrinceThumbnailViewItem> hooks) {
    if (princeView) return;
    hooks.entryCount = [this] { return cardContainer->getCardCount(); };
    hooks.onTap = [this](PrinceThumbnailViewItem* item) { callbackOnClick(item); };
    hooks.onLongTap = [this](PrinceThumbnailViewItem*, int entry) {
        showPrinceSimpleDetailPopup(cardContainer->getUserCard(entry));
    };
    hooks.afterTap = [this] { redraw(); };
    princeView = deckedit::createPrinceGrid(getObject("scroll_node"), hooks);
}

void DeckEditLayerBase::setUpMemopiGrid(deckedit::GridHooks<MemopiThumbnailViewItem> hooks) {
    if (memopiView) return;
    hooks.entryCount = [this] {
        // The grid may be built before loadLists has made the container; it then counts as having
        // no entries.
        return memopiContainer ? static_cast<int>(memopiContainer->getViewIndexList().size()) : 0;
    };
    hooks.resetCellWithoutEntries = false; // no piece listed: not even the reset cell
    hooks.onTap = [this](MemopiThumbnailViewItem* item) { callbackOnMemopiClick(item); };
    hooks.onLongTap = [this](MemopiThumbnailViewItem*, int entry) {
        showMemopiSimpleDetailPopup(
            static_cast<long>(memopiContainer->getViewPiece(entry).userMemoryPieceId));
    };
    hooks.afterTap = [this] { redraw(); };
    memopiView = deckedit::createMemopiGrid(getObject("scroll_node"), hooks);
}

// Items of the hidden grid are repainted only with `hiddenToo`; otherwise they stay stale until a
// redraw after the tab switch. The sort button and the empty note depend on the tab, so they are
// refreshed every time.
void DeckEditLayerBase::redrawGrids(bool hiddenToo) {
    const bool princes = _screen.isPrinceTab;
    if (princeView) {
        princeView->setVisible(princes);
        if (princes || hiddenToo) princeView->updateAllItems();
    }
    if (memopiView) {
        memopiView->setVisible(!princes);
        if (!princes || hiddenToo) memopiView->updateAllItems();
    }
    setSortButtonColorByFiltering();
    dispMemopiEmptyInfo();
}

// First tap marks a slot, second tap swaps, cancels or does nothing. `swap` gets the marked slot
// first and the tapped one second, and clearing the mark is left to it.
void DeckEditLayerBase::tapSlot(int slotNo, bool isPrince, const char* emptyCue,
                                const std::function<void(int, int)>& swap) {
    if (!isSlotChosen()) {
        play("11001");
        markSlot(slotNo, true, isPrince);
        return;
    }
    const int chosen = selectedSlotNo;
    const auto holds = [this, isPrince](int slot) { return isPrince ? princeAt(slot) : memopiAt(slot); };
    // With slot 2 marked, tapping 2 again clears the mark. Tapping 5 clears it as well when both
    // slots are empty, since there is nothing to move; if either one holds something, swap(2, 5)
    // runs.
    if (slotNo == chosen || (holds(chosen) == 0 && holds(slotNo) == 0)) {
        play(slotNo == chosen ? "11002" : emptyCue);
        markSlot(chosen, false, isPrince);
        return;
    }
    swap(chosen, slotNo);
}

void DeckEditLayerBase::setSortButtonColorByFiltering() {
    setBtnimg("btn_sort",
              deckedit::sortButtonImage(_screen.isPrinceTab ? deckedit::isFiltered(cardContainer)
                                                            : deckedit::isFiltered(memopiContainer)));
}

// The note belongs to the memory-piece tab only. A missing container counts as empty, and so does
// a filter that leaves no piece.
void DeckEditLayerBase::dispMemopiEmptyInfo() {
    const bool empty = !memopiContainer || memopiContainer->getViewIndexList().empty();
    setNodeVisible("node_memopi_info", !_screen.isPrinceTab && empty);
}

// The flag flips before tabSwitched and redraw because the redraw chooses grid, sort button and
// empty note by it.
void DeckEditLayerBase::switchTab() {
    play("11001");
    _screen.isPrinceTab = !_screen.isPrinceTab;
    tabSwitched();
    redraw();
}

// Both tab callbacks are the same toggle. That works because the button of the grid shown is off,
// so a tap can only come from the other one.
std::function<void(engine::Ref*)> DeckEditLayerBase::createPrinceTabTouchedCallback() {
    return [this](engine::Ref*) { switchTab(); };
}

std::function<void(engine::Ref*)> DeckEditLayerBase::createMemopiTabTouchedCallback() {
    return [this](engine::Ref*) { switchTab(); };
}

void DeckEditLayerBase::onClickedSortButton(engine::Ref*, unsigned int) {
    play("11001");
    if (_screen.isPrinceTab)
        createPrinceSortPopup();
    else
        createMemopiSortPopup();
}

void DeckEditLayerBase::createPrinceSortPopup() {
    PrinceSortPopup* popup = PrinceSortPopup::createFromFile(&_screen.princeSort, 0);
    if (!popup) return;
    princeSortPopupOpened(popup);
    popup->setCategoryBtnState(false);
    // The first action does nothing; the second applies the sort. The Yes handler below merely
    // closes the popup, while No removes it without applying anything.
    popup->setCallback(engine::CallFunc::create([] {}),
                       engine::CallFunc::create([this, popup] { applyPrinceSort(popup); }));
    popup->setYesCallback([](PrinceSortPopup* p) { p->close(); });
    popup->setNoCallback([this](PrinceSortPopup*) { removePrinceSortPopup(); });
    addChild(popup, kPopupZOrder);
}

// Takes over the popup's settings. An untouched popup is just removed, which saves sorting and
// reloading the grid.
void DeckEditLayerBase::applyPrinceSort(PrinceSortPopup* popup) {
    if (!popup->isDirty()) {
        removePrinceSortPopup();
        return;
    }
    // Read before the popup is removed, as the setting is built from its controls.
    const ConfigSortPrince changed = ConfigSortPrince::createConfigSortPrinceByPrinceSortPopup(popup);
    // The current setting is handed over as the fallback and replaced only on success, so a choice
    // that can't be applied is never saved.
    if (cardContainer->applySortAndFilterByEnabledConfig(changed, _screen.princeSort)) {
        _screen.princeSort.overwriteAndSave(changed);
        setSortButtonColorByFiltering();
    } else {
        viewSingleButtonPopup(lang("00857"), lang("10001"), engine::CallFunc::create([this] {
                                  play("11001");
                                  hidePopup(false);
                              }),
                              "");
    }
    removePrinceSortPopup();
    // The number of entries may have changed, for example from 80 to 12, so the grid is laid out
    // anew; a redraw alone only updates the items it has.
    if (princeView) princeView->reloadData();
    redraw();
}

void DeckEditLayerBase::createMemopiSortPopup() {
    MemopiSortPopup* popup = MemopiSortPopup::createFromFile(&_screen.memopiSort);
    if (!popup) return;
    memopiSortPopupOpened(popup);
    // Unlike the card popup, Yes applies the setting directly, and there is no test for an
    // untouched popup.
    popup->setYesCallback([this](MemopiSortPopup* p) { applyMemopiSort(p); });
    popup->setNoCallback([this](MemopiSortPopup*) { removeMemopiSortPopup(); });
    addChild(popup, kPopupZOrder);
}

void DeckEditLayerBase::applyMemopiSort(MemopiSortPopup* popup) {
    const ConfigSortMemopi changed = ConfigSortMemopi::createConfigSortMemopiByMemopiSortPopup(popup);
    // A missing container takes the same road as a setting that can't be applied: the message is
    // shown and the saved setting stays.
    if (memopiContainer && memopiContainer->applySortAndFilterByEnabledConfig(changed, _screen.memopiSort)) {
        _screen.memopiSort.overwriteAndSave(changed);
        setSortButtonColorByFiltering();
    } else {
        viewSingleButtonPopup(lang("00856"), memopiSortFailedOk(), engine::CallFunc::create([this] {
                                  play("11001");
                                  hidePopup(false);
                              }),
                              "");
    }
    removeMemopiSortPopup();
    if (memopiView) memopiView->reloadData();
    redraw();
}

PrinceSimpleDetailPopup* DeckEditLayerBase::createPrinceDetailPopup(const TUserCard& card) {
    // The editors play their sounds at pitch 0, the detail button's too.
    return princedetailpopup::createPrincePopup(
        card, [this](long id) { transitionPrinceDetail(id); }, 0.0f);
}

// The callbacks keep the id, not the piece, and look it up when tapped. Returns null when the
// popup can't be created, so callers must test it before adding it.
MemopiSimpleDetailPopup* DeckEditLayerBase::createMemopiDetailPopup(long userMemoryPieceId) {
    MemopiSimpleDetailPopup* popup = MemopiSimpleDetailPopup::createPopup(userMemoryPieceId);
    if (!popup) return nullptr;
    popup->setName(MemopiSimpleDetailPopup::kNodeName);
    popup->callbackOnDetail = [this, userMemoryPieceId](MemopiSimpleDetailPopup*) {
        play("11001");
        transitionMemopiDetail(userMemoryPieceId);
    };
    popup->callbackOnSkillDetail = [this, userMemoryPieceId](MemopiSimpleDetailPopup* shown) {
        play("11001");
        showMemopiSkillPopup(userMemoryPieceId);
        // Comes last because the removal may destroy the popup together with this lambda and its
        // captured id.
        shown->removeFromScreen();
    };
    popup->callbackOnClosed = [](MemopiSimpleDetailPopup* shown) { shown->removeFromScreen(); };
    return popup;
}

// A card no longer in the table is ignored and the player stays here. Otherwise the screen's state
// is backed up before leaving; the id is captured by value, so the scene change still has it if
// leaveTo runs it later.
void DeckEditLayerBase::transitionPrinceDetail(long userCardId) {
    if (!TUserCardDao::isById(userCardId)) return;
    backupParameter();
    leaveTo([userCardId] { PrinceDetailLayerParameter::changeToOwnPrince(userCardId); });
}

// Same order as for a card: check the row, back up, then hand the scene change to leaveTo.
void DeckEditLayerBase::transitionMemopiDetail(long userMemoryPieceId) {
    if (!TUserMemoryPieceDao::isById(userMemoryPieceId)) return;
    backupParameter();
    leaveTo([userMemoryPieceId] {
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(
            SCENE_MEMOPI_DETAIL,
            MemopiDetailLayerParameter::createParameterByUserMemoryPiece(userMemoryPieceId, false, false)));
    });
}

// Each press is used up by the first step that takes it. While a save is on its way the key does
// nothing; then come the open popups, then the warehouse module, and only when none of them reacts
// does the screen itself go back.
void DeckEditLayerBase::keyBackClicked(engine::Event* event) {
    if (_saveOnItsWay) return;
    if (deckedit::handleOpenPopupBackKey(this, connectionFailed, _screen.hidesPopupByBackKey)) return;
    if (closePopup()) return;
    if (PrinceWarehouseModule* module = PrinceWarehouseModule::findOn(this))
        if (module->keyBackClicked(event)) return;
    pressedBack(nullptr);
}
