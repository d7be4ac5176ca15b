/*
 * Runs the screen that picks a support prince and a memopi for a slot, with one grid per tab.
 * Entering loads the saved support, sorts and filters both containers by the saved settings, then
 * builds grids whose callbacks read those containers. A tap changes the selected id, the mark and
 * editSupport in memory, and redraw() shows the result; only the OK button sends the selected ids.
 * Sort settings and the shown tab are static and outlive the layer. The sort and detail popups are
 * held in member pointers that also tell whether one is open.
 */
#include "Classes/CN/support/SupportSelectAtOnceLayer.h"

#include "Classes/CN/support/SupportMemopiThumbnailViewItem.h"
#include "Classes/CN/support/SupportPrinceThumbnailView.h"
#include "Classes/CN/support/SupportPrinceThumbnailViewItem.h"
#include "Classes/pelmora/Config/ConfigSupportUpdate.h"
#include "Classes/pelmora/Scene/prince/DeckEditSupport.h"
#include "Classes/pelmora/Scene/prince/PrinceDetailPopupButtons.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/constants/SortDefaults.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/data/support/TUserSupportDao.h"
#include "Classes/pelmora/logic/SortedCardContainer.h"
#include "Classes/pelmora/logic/SortedMemopiContainer.h"
#include "Classes/pelmora/navigation/MemopiDetailLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/EventEffectController.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/memopi/MemopiSortPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSimpleDetailPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSortPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSimpleDetailPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSkillPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiTab.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseModule.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"

namespace {

// Reads "set support prince"; it is fixed text, unlike the button label, which comes from
// langText().
constexpr const char* kCaptionName = "设置辅助王子";

// The screen's starting sort (the shared defaults); every filter empty.
const ConfigSortPrince s_defaultConfigSortPrince = ConfigSortPrince(
    static_cast<ConfigSortPrince::SortType>(sortdefault::SupportSelectAtOnceLayer::prince.sortType),
    sortdefault::SupportSelectAtOnceLayer::prince.ascending,
    sortdefault::SupportSelectAtOnceLayer::prince.membersFirst);
const ConfigSortMemopi s_defaultConfigSortMemopi = ConfigSortMemopi(
    static_cast<ConfigSortMemopi::SortType>(sortdefault::SupportSelectAtOnceLayer::memopi.sortType),
    sortdefault::SupportSelectAtOnceLayer::memopi.ascending,
    sortdefault::SupportSelectAtOnceLayer::memopi.membersFirst);
// Which tab is shown outlives the screen.
bool s_isPrinceTab = true;

// The support record is looked up under this account id.
std::int64_t me() {
    return PlatformUtils::getAccountId<long long>();
}

} // namespace

// Statics of one file are initialised from top to bottom, so the defaults above are already built
// when these two copies are taken. Moving these lines above them would copy objects that do not
// exist yet.
ConfigSortPrince SupportSelectAtOnceLayer::g_configSortPrince = s_defaultConfigSortPrince;
ConfigSortMemopi SupportSelectAtOnceLayer::g_configSortMemopi = s_defaultConfigSortMemopi;

SupportSelectAtOnceLayer* SupportSelectAtOnceLayer::create() {
    return engine::createAutoreleased<SupportSelectAtOnceLayer>();
}

SupportSelectAtOnceLayer::SupportSelectAtOnceLayer() {
    // Holds the one reference that the destructor releases. The memopi container is made later, in
    // onEnter(), so it can still be null when the layer is destroyed.
    cardContainer = new SortedCardContainer();
    PrinceWarehouseModule::installOn(this);
}

SupportSelectAtOnceLayer::~SupportSelectAtOnceLayer() {
    // The memory-piece sort popup's filter position is one value for every screen: a screen
    // that opens the popup forgets it when it goes, or the next screen's popup opens scrolled.
    MemopiSortPopup::forgetFilterScrollOffset(this);
    // The prince popup's scroll position is kept per scene, so only this scene's value goes back
    // to 0.
    PrinceSortPopup::resetScrollViewOffsetY(SCENE_SUPPORT_SELECT_ATONCE, 0);
    // The views come from plain new, and deleting a null one is harmless if onEnter() never ran.
    // They go before the containers are released because their callbacks read those containers.
    delete princeView;
    delete memopiView;
    if (cardContainer) cardContainer->release();
    if (memopiContainer) memopiContainer->release();
}

bool SupportSelectAtOnceLayer::isPrinceTabShown() {
    return s_isPrinceTab;
}

void SupportSelectAtOnceLayer::setSceneParameter(SupportSelectAtOnceLayerParameter* parameter) {
    if (!parameter) {
        // A null parameter does not drop the current one: its saved scroll offsets stay, while
        // attribute and slotNo go to 0, the value onEnter() treats as no slot.
        if (sceneParameter) sceneParameter->attribute = sceneParameter->slotNo = 0;
        return;
    }
    sceneParameter = parameter;
}

bool SupportSelectAtOnceLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                         engine::Node* node) {
    // A member addressed to another target is left for its own owner to take.
    if (target != this) return false;
    return assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

engine::SEL_CCControlHandler SupportSelectAtOnceLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                     const char* name) {
    static constexpr handlertable::Button<SupportSelectAtOnceLayer> kButtons[] = {
        {"onClickedSortButton", &SupportSelectAtOnceLayer::onClickedSortButton},
        {"onClickedOkButton", &SupportSelectAtOnceLayer::onClickedOkButton},
    };
    if (target != this || !name) return nullptr;
    // This layer's two buttons are tried first; other names go on to the base class, so the
    // handlers it offers keep working.
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PelmoraCoreLayer::onResolveCCBCCControlSelector(target, name);
}

void SupportSelectAtOnceLayer::onEnter() {
    // The engine calls this each time the layer enters the scene, not once per object. That is why
    // the memopi container and both grids are created only when still null, while the support
    // record and lists are read afresh.
    PelmoraCoreLayer::onEnter();
    EventEffectController::getInstance()->setShowEventEffect(true, -1);
    showMenus();
    if (!sceneParameter)
        engine::log(engine::LogLevel::Error, "SupportSelectAtOnceLayer: no parameter; no slot is edited");
    // The parameter overrides the remembered tab only when it names one; otherwise the tab from
    // the last visit is shown again.
    if (sceneParameter && sceneParameter->isTabSpecified) s_isPrinceTab = sceneParameter->isPrinceTab;
    setCaption(SCENE_SUPPORT_SELECT_ATONCE, true, this);
    setText("_okButtonLabel", langText("10001"));
    if (caption) caption->setCaptionName(kCaptionName);
    loadEditSupportPrince();
    loadEditSupportPrinceMemoryPiece();
    // Marks what the slot already holds. An id of 0 or less sets no mark, so an empty slot starts
    // with nothing highlighted.
    if (sceneParameter && slotNo() != 0) {
        if (sceneParameter->isPrinceTab) {
            const std::int64_t id = TUserSupportDao::getSupportUserCardId(slotNo());
            if (id > 0) setDeckSelectState(DECK_SELECT_MEMBER_LIST, 0, id, 0);
        } else {
            const std::int64_t id = TUserSupportDao::getSupportCardIdMemoryPiece(slotNo(), me());
            if (id > 0) setDeckSelectState(DECK_SELECT_MEMBER_LIST, 0, 0, id);
        }
    }

    // The saved settings are loaded before the full list is filtered. If the container turns them
    // down, the defaults are written over the saved ones, so the next visit does not start from
    // the same refused settings.
    g_configSortPrince.loadSaveData();
    cardContainer->setCardList(deckedit::deckablePrinces());
    if (!cardContainer->applySortAndFilterByEnabledConfig(g_configSortPrince, s_defaultConfigSortPrince))
        g_configSortPrince.overwriteAndSave(s_defaultConfigSortPrince);
    if (!memopiContainer) memopiContainer = new SortedMemopiContainer();
    memopiContainer->setList(deckedit::ownedPieces());
    g_configSortMemopi.loadSaveData();
    memopiContainer->applySortAndFilterByConfig(g_configSortMemopi);

    if (auto* tab = dynamic_cast<MemopiTab*>(getObject("memopi_tab"))) {
        // The factories return functions taking an engine::Ref*, while the tab passes a
        // ControlButton*; the small lambdas join the two.
        const auto prince = createPrinceTabTouchedCallback();
        const auto memopi = createMemopiTabTouchedCallback();
        tab->callbackOnPrinceTab = [prince](engine::ControlButton* button) { prince(button); };
        tab->callbackOnMemopiTab = [memopi](engine::ControlButton* button) { memopi(button); };
        tab->setPrinceTabActive(!s_isPrinceTab);
    }
    setUpPrinceView();
    setUpMemopiView();
    // Both grids hang on the same scroll node, so visibility alone decides which one the player
    // sees.
    if (princeView) princeView->setVisible(s_isPrinceTab);
    if (memopiView) memopiView->setVisible(!s_isPrinceTab);
    // Comes after both grids exist and are filled, since the saved offsets are applied to the
    // views themselves.
    restoreParameter();
    setSortButtonColorByFiltering();
    dispMemopiEmptyInfo();
}

void SupportSelectAtOnceLayer::onExit() {
    EventEffectController::getInstance()->setShowEventEffect(false, -1);
    // Cancels the job scheduled under this key, so it cannot fire on a layer that has already left
    // the scene.
    unschedule(kLeaveKey);
    PelmoraCoreLayer::onExit();
}

// --- the edited support ---

void SupportSelectAtOnceLayer::loadEditSupportPrince() {
    // Two copies of the record: loadedSupport stays as it was read, editSupport takes the player's
    // changes.
    loadedSupport = TUserSupportDao::selectById(me());
    editSupport = loadedSupport;
    selectedUserCardId = slotNo() != 0 ? TUserSupportDao::getSupportUserCardId(slotNo()) : 0;
}

void SupportSelectAtOnceLayer::loadEditSupportPrinceMemoryPiece() {
    loadedSupport = TUserSupportDao::selectById(me());
    // Replaces the whole editSupport, not just its memopi part. It does no harm straight after
    // loadEditSupportPrince(), but after a tap it would also throw away an unsaved prince choice
    // while selectedUserCardId still names it.
    editSupport = loadedSupport;
    selectedUserMemoryPieceId =
        slotNo() != 0 ? TUserSupportDao::getSupportCardIdMemoryPiece(slotNo(), me()) : 0;
}

void SupportSelectAtOnceLayer::setDeckSelectState(DeckSelectType type, int slot, std::int64_t userCardId,
                                                  std::int64_t userMemoryPieceId) {
    // Sets the fields of one kind of selection and zeroes the rest. For example,
    // DECK_SELECT_MEMBER_LIST with slot 0, card 7001 and piece 0 marks card 7001 and clears any
    // mark in the memopi grid, so the two grids are never marked at the same time.
    deckSelectType = type;
    deckSelectSlotNo = type == DECK_SELECT_FRAME ? slot : 0;
    deckSelectUserCardId = type == DECK_SELECT_MEMBER_LIST ? userCardId : 0;
    deckSelectUserMemoryPieceId = type == DECK_SELECT_MEMBER_LIST ? userMemoryPieceId : 0;
}

void SupportSelectAtOnceLayer::setUserSupportCard(std::int64_t userCardId) {
    chooseSupportCard(editSupport, selectedUserCardId, userCardId);
}

void SupportSelectAtOnceLayer::setUserSupportCardMemoryPiece(std::int64_t userMemoryPieceId) {
    // The first choice appends an entry, later ones replace it. Starting from 0, tapping piece 501
    // adds an entry 501; tapping 502 next turns that entry into 502, and the list keeps its
    // length.
    if (selectedUserMemoryPieceId <= 0) {
        selectedUserMemoryPieceId = userMemoryPieceId;
        TUserSupportMemoryPiece entry;
        entry.userMemoryPieceId = userMemoryPieceId;
        editSupport.memoryPieceList.push_back(entry);
        return;
    }
    // Only the first entry holding the old id is changed. If no entry holds it, both the list and
    // the selected id stay as they were.
    for (TUserSupportMemoryPiece& entry : editSupport.memoryPieceList)
        if (entry.userMemoryPieceId == selectedUserMemoryPieceId) {
            entry.userMemoryPieceId = userMemoryPieceId;
            selectedUserMemoryPieceId = userMemoryPieceId;
            return;
        }
}

void SupportSelectAtOnceLayer::callbackOnClick(SupportPrinceThumbnailViewItem* item) {
    if (!item) return;
    const std::int64_t id = item->status.userCardId;
    // A thumbnail without an owned card is ignored, with no sound.
    if (id <= 0) return;
    playSound("11001");
    // Two separate effects: this moves the mark the grid draws, while the next call changes the
    // support being edited. The caller redraws afterwards.
    setDeckSelectState(DECK_SELECT_MEMBER_LIST, 0, id, 0);
    setUserSupportCard(id);
}

void SupportSelectAtOnceLayer::callbackOnMemopiClick(SupportMemopiThumbnailViewItem* item) {
    if (!item) return;
    // A memopi can only be chosen once a prince is set, the same rule onClickedOkButton() applies
    // before saving. The check comes before the id check, so tapping any thumbnail brings up the
    // message.
    if (selectedUserCardId < 1) {
        showMessage("请您先设置支援王子！", langText("10088"));
        return;
    }
    const std::int64_t id = item->status.userMemoryPieceId;
    if (id <= 0) return;
    playSound("11001");
    setDeckSelectState(DECK_SELECT_MEMBER_LIST, 0, 0, id);
    setUserSupportCardMemoryPiece(id);
}

// --- the grids ---

void SupportSelectAtOnceLayer::setUpPrinceView() {
    // Built once per layer; entering again keeps the existing grid. The callbacks capture this
    // without owning it, which holds because the destructor deletes the view.
    if (princeView) return;
    auto* d = SupportPrinceThumbnailViewDelegate::create();
    d->callbackGetItemCount = [this] { return cardContainer->getCardCount(); };
    d->callbackUpdateItem = [this](SupportPrinceThumbnailView*, SupportPrinceThumbnailViewItem* item,
                                   int column, int row) {
        if (!item) return;
        const int index = SupportPrinceThumbnailView::convertIndex(column, row);
        item->setName("thumb_" +
                      std::to_string(static_cast<long long>(cardContainer->getUserCard(index).userCardId)));
        // Runs again on each update, so the thumbnail follows the current mark and the unsaved
        // editSupport. The 0 given as the slot's card matches no owned card, so no thumbnail turns
        // into a remove plate.
        item->setStatus(SupportPrinceThumbnailViewItem::Status::createDeckSelectStatus(
            cardContainer->getUserCard(index).userCardId, 0, deckSelectUserCardId, editSupport,
            static_cast<int>(cardContainer->getCurrentSortType()), isDeckFrameSelected(), 0, false, true));
    };
    d->callbackOnTap = [this](SupportPrinceThumbnailView*, SupportPrinceThumbnailViewItem* item, int, int) {
        callbackOnClick(item);
        // Refreshes the whole grid rather than the tapped item, because the previously marked
        // thumbnail must lose its mark too.
        redraw();
    };
    d->callbackOnLongTap = [this](SupportPrinceThumbnailView*, SupportPrinceThumbnailViewItem*, int column,
                                  int row) {
        // Finds the card by its position in the grid, so the item itself is not needed.
        showPrinceSimpleDetailPopup(
            cardContainer->getUserCard(SupportPrinceThumbnailView::convertIndex(column, row)));
    };
    d->callbackIsNeedClickEventNode = [] { return true; };
    // The delegate is filled completely before the view is created, since init() receives it and
    // may already ask it for items.
    princeView = SupportPrinceThumbnailView::create(getObject("scroll_node"), d);
    princeView->updateAllItems();
}

void SupportSelectAtOnceLayer::setUpMemopiView() {
    if (memopiView) return;
    auto* d = SupportMemopiThumbnailViewDelegate::create();
    // Counts the filtered view list, the same list getViewPiece() indexes below. Using the number
    // of owned pieces would let an index run past the end while a filter is on.
    d->callbackGetItemCount = [this] { return static_cast<int>(memopiContainer->getViewIndexList().size()); };
    d->callbackUpdateItem = [this](SupportMemopiThumbnailView*, SupportMemopiThumbnailViewItem* item,
                                   int column, int row) {
        if (!item) return;
        const int index = SupportMemopiThumbnailView::convertIndex(column, row);
        // The extra "m" keeps names apart under the shared scroll node: card 12 becomes thumb_12
        // and piece 12 becomes thumb_m12.
        item->setName("thumb_m" + std::to_string(static_cast<long long>(
                                      memopiContainer->getViewPiece(index).userMemoryPieceId)));
        item->setStatus(SupportMemopiThumbnailViewItem::Status::createDeckSelectStatus(
            memopiContainer->getViewPiece(index).userMemoryPieceId, 0, deckSelectUserMemoryPieceId,
            editSupport, static_cast<int>(memopiContainer->getCurrentSortType()), isDeckFrameSelected(), 0,
            true, true));
    };
    d->callbackOnTap = [this](SupportMemopiThumbnailView*, SupportMemopiThumbnailViewItem* item, int, int) {
        callbackOnMemopiClick(item);
        redraw();
    };
    d->callbackOnLongTap = [this](SupportMemopiThumbnailView*, SupportMemopiThumbnailViewItem* item, int,
                                  int) {
        if (item) showMemopiSimpleDetailPopup(item->status.userMemoryPieceId);
    };
    d->callbackIsNeedClickEventNode = [] { return true; };
    memopiView = SupportMemopiThumbnailView::create(getObject("scroll_node"), d);
    memopiView->updateAllItems();
}

void SupportSelectAtOnceLayer::redraw() {
    // Setting both visibilities here is what makes a tab switch take effect; the tab callbacks
    // only change the flag and the mark, then call redraw().
    if (princeView) {
        princeView->setVisible(s_isPrinceTab);
        princeView->updateAllItems();
    }
    if (memopiView) {
        memopiView->setVisible(!s_isPrinceTab);
        memopiView->updateAllItems();
    }
    setSortButtonColorByFiltering();
    dispMemopiEmptyInfo();
}

void SupportSelectAtOnceLayer::setSortButtonColorByFiltering() {
    // The image reports the filter of the shown tab's container, so it has to be refreshed on a
    // tab switch as well as after a sort.
    setBtnimg("btn_sort", deckedit::sortButtonImage(s_isPrinceTab ? deckedit::isFiltered(cardContainer)
                                                                  : deckedit::isFiltered(memopiContainer)));
}

void SupportSelectAtOnceLayer::dispMemopiEmptyInfo() {
    // A container not created yet counts as empty. The notice appears only on the memopi tab, so
    // an empty memopi list does not disturb the prince grid.
    const bool empty = !memopiContainer || memopiContainer->getViewIndexList().empty();
    setNodeVisible("node_memopi_info", !s_isPrinceTab && empty);
}

void SupportSelectAtOnceLayer::backupParameter() {
    if (!sceneParameter) return;
    // Tells restoreParameter() that the offsets are real; without it they are ignored. They live
    // in the parameter rather than the layer, so a new layer given the same parameter can scroll
    // back to the same place.
    sceneParameter->isScrollSaved = true;
    if (princeView) sceneParameter->princeScrollOffset = princeView->getScrollOffset();
    if (memopiView) sceneParameter->memopiScrollOffset = memopiView->getScrollOffset();
}

void SupportSelectAtOnceLayer::restoreParameter() {
    if (!sceneParameter || !sceneParameter->isScrollSaved) return;
    if (princeView) princeView->setScrollOffset(sceneParameter->princeScrollOffset);
    if (memopiView) memopiView->setScrollOffset(sceneParameter->memopiScrollOffset);
}

// --- tabs ---

std::function<void(engine::Ref*)> SupportSelectAtOnceLayer::createPrinceTabTouchedCallback() {
    return [this](engine::Ref*) {
        playSound("11001");
        refreshDeckMember();
        s_isPrinceTab = true;
        // Choosing on one tab clears the other tab's mark, so the mark is put back here from the
        // selected id. This must precede redraw(), which draws it. With no prince selected, the
        // mark state is left alone.
        if (selectedUserCardId > 0) setDeckSelectState(DECK_SELECT_MEMBER_LIST, 0, selectedUserCardId, 0);
        redraw();
    };
}

std::function<void(engine::Ref*)> SupportSelectAtOnceLayer::createMemopiTabTouchedCallback() {
    return [this](engine::Ref*) {
        playSound("11001");
        refreshDeckMember();
        s_isPrinceTab = false;
        // Same restoration for the memopi grid, which lost its mark if a prince was tapped in the
        // meantime.
        if (selectedUserMemoryPieceId > 0)
            setDeckSelectState(DECK_SELECT_MEMBER_LIST, 0, 0, selectedUserMemoryPieceId);
        redraw();
    };
}

// --- sorting ---

void SupportSelectAtOnceLayer::onClickedSortButton(engine::Ref*, unsigned int) {
    playSound("11001");
    if (s_isPrinceTab)
        createPrinceSortPopup();
    else
        createMemopiSortPopup();
}

void SupportSelectAtOnceLayer::createPrinceSortPopup() {
    // One popup at a time; a second tap on the sort button does nothing while one is open.
    if (princeSortPopup) return;
    PrinceSortPopup* popup = PrinceSortPopup::createFromFile(&g_configSortPrince, 0);
    if (!popup) return;
    princeSortPopup = popup;
    popup->setCategoryBtnState(false);
    // Confirming takes two steps: the yes callback only closes the popup, and the closing action
    // given here applies the settings. Cancelling skips that and removes the popup directly.
    popup->setCallback(engine::CallFunc::create([] {}),
                       engine::CallFunc::create([this] { applyPrinceSort(); }));
    popup->setYesCallback([](PrinceSortPopup* p) { p->close(); });
    popup->setNoCallback([this](PrinceSortPopup*) { removePrinceSortPopup(); });
    addChild(popup, kPopupZOrder);
}

void SupportSelectAtOnceLayer::applyPrinceSort() {
    if (!princeSortPopup) return;
    // Nothing was changed, so the list is neither sorted again nor saved.
    if (!princeSortPopup->isDirty()) {
        removePrinceSortPopup();
        return;
    }
    // Copies the choice out of the popup, so it must happen before the popup is removed below.
    const ConfigSortPrince changed =
        ConfigSortPrince::createConfigSortPrinceByPrinceSortPopup(princeSortPopup);
    // The current settings go along as the second argument. When the new ones are refused, the
    // player gets a message and g_configSortPrince, along with its saved copy, stays unchanged.
    if (cardContainer->applySortAndFilterByEnabledConfig(changed, g_configSortPrince)) {
        g_configSortPrince.overwriteAndSave(changed);
        setSortButtonColorByFiltering();
    } else {
        showMessage(langText("00857"), langText("10001"));
    }
    removePrinceSortPopup();
    // A new filter can change how many items there are, so the grid is reloaded before redraw()
    // refreshes marks and visibility.
    if (princeView) princeView->reloadData();
    redraw();
}

void SupportSelectAtOnceLayer::createMemopiSortPopup() {
    if (memopiSortPopup) return;
    MemopiSortPopup* popup = MemopiSortPopup::createFromFile(&g_configSortMemopi);
    if (!popup) return;
    memopiSortPopup = popup;
    // Applies directly from the yes callback, without the closing action the prince popup goes
    // through.
    popup->setYesCallback([this](MemopiSortPopup*) { applyMemopiSort(); });
    popup->setNoCallback([this](MemopiSortPopup*) { removeMemopiSortPopup(); });
    addChild(popup, kPopupZOrder);
}

void SupportSelectAtOnceLayer::applyMemopiSort() {
    if (!memopiSortPopup) return;
    // There is no isDirty() test on this side, so each confirmation sorts and filters again, even
    // with the same settings.
    const ConfigSortMemopi changed =
        ConfigSortMemopi::createConfigSortMemopiByMemopiSortPopup(memopiSortPopup);
    if (memopiContainer->applySortAndFilterByEnabledConfig(changed, g_configSortMemopi)) {
        g_configSortMemopi.overwriteAndSave(changed);
        setSortButtonColorByFiltering();
    } else {
        showMessage(langText("00856"), langText("10001"));
    }
    removeMemopiSortPopup();
    if (memopiView) memopiView->reloadData();
    redraw();
}

void SupportSelectAtOnceLayer::removePrinceSortPopup() {
    if (!princeSortPopup) return;
    // The member is cleared before the popup is taken down, so code running during the removal
    // already sees it as closed. The popup can be in the middle of its own callback at this point,
    // hence the helper that keeps it alive instead of a plain removal.
    PrinceSortPopup* popup = princeSortPopup;
    princeSortPopup = nullptr;
    popup->removeAllChildren();
    deckedit::removeKeepingAlive(popup);
}

void SupportSelectAtOnceLayer::removeMemopiSortPopup() {
    if (!memopiSortPopup) return;
    MemopiSortPopup* popup = memopiSortPopup;
    memopiSortPopup = nullptr;
    popup->removeAllChildren();
    deckedit::removeKeepingAlive(popup);
}

// --- details ---

void SupportSelectAtOnceLayer::showPrinceSimpleDetailPopup(const TUserCard& card) {
    if (princeDetailPopup) return;
    princeDetailPopup = princedetailpopup::createPrincePopup(
        card, [this](long userCardId) { transitionPrinceDetail(userCardId); }, 0.0f);
    // A failed creation leaves the pointer null, so the next long tap simply tries again.
    if (!princeDetailPopup) return;
    // The card is captured by value: the reference passed in comes from the container, while the
    // popup may stay open long after this call returns.
    princeDetailPopup->callbackOnSkillDetail = [this, card](PrinceSimpleDetailPopup* shown) {
        playSound("11001");
        // The popup holds this lambda, so the captured card and this are used before the popup is
        // removed.
        showPrinceSkillPopup(card);
        princeDetailPopup = nullptr;
        deckedit::removeKeepingAlive(shown);
    };
    princeDetailPopup->callbackOnEnd = [this](PrinceSimpleDetailPopup* shown) {
        princeDetailPopup = nullptr;
        deckedit::removeKeepingAlive(shown);
    };
    addChild(princeDetailPopup, kPopupZOrder);
}

void SupportSelectAtOnceLayer::showMemopiSimpleDetailPopup(std::int64_t userMemoryPieceId) {
    if (memopiDetailPopup) return;
    memopiDetailPopup = MemopiSimpleDetailPopup::createPopup(static_cast<long>(userMemoryPieceId));
    if (!memopiDetailPopup) return;
    memopiDetailPopup->setName(MemopiSimpleDetailPopup::kNodeName);
    memopiDetailPopup->callbackOnDetail = [this, userMemoryPieceId](MemopiSimpleDetailPopup*) {
        playSound("11001");
        // The popup is not closed here. If the piece is no longer owned, the transition returns
        // early and the popup stays on screen.
        transitionMemopiDetail(userMemoryPieceId);
    };
    memopiDetailPopup->callbackOnSkillDetail = [this, userMemoryPieceId](MemopiSimpleDetailPopup* shown) {
        playSound("11001");
        showMemopiSkillPopup(userMemoryPieceId);
        memopiDetailPopup = nullptr;
        deckedit::removeKeepingAlive(shown);
    };
    memopiDetailPopup->callbackOnClosed = [this](MemopiSimpleDetailPopup* shown) {
        memopiDetailPopup = nullptr;
        deckedit::removeKeepingAlive(shown);
    };
    addChild(memopiDetailPopup, kPopupZOrder);
}

void SupportSelectAtOnceLayer::showMemopiSkillPopup(std::int64_t userMemoryPieceId) {
    memopiSkillPopup = MemopiSkillPopup::createPopup(static_cast<long>(userMemoryPieceId));
    if (!memopiSkillPopup) return;
    memopiSkillPopup->setName(MemopiSkillPopup::kNodeName);
    memopiSkillPopup->setCallbackOnClosed([this](MemopiSkillPopup* shown) {
        memopiSkillPopup = nullptr;
        deckedit::removeKeepingAlive(shown);
    });
    addChild(memopiSkillPopup, kPopupZOrder);
}

void SupportSelectAtOnceLayer::transitionPrinceDetail(std::int64_t userCardId) {
    // A card the player no longer owns leads nowhere, and neither the scroll position nor the
    // scene is touched.
    if (!TUserCardDao::isById(userCardId)) return;
    backupParameter();
    // The closure holds only the id, not the layer, so it does not depend on this object when it
    // runs.
    leaveTo([userCardId] { PrinceDetailLayerParameter::changeToOwnPrince(userCardId); });
}

void SupportSelectAtOnceLayer::transitionMemopiDetail(std::int64_t userMemoryPieceId) {
    if (!TUserMemoryPieceDao::isById(userMemoryPieceId)) return;
    backupParameter();
    leaveTo([userMemoryPieceId] {
        changeSceneNow(SCENE_MEMOPI_DETAIL, MemopiDetailLayerParameter::createParameterByUserMemoryPiece(
                                                static_cast<long>(userMemoryPieceId), false, false));
    });
}

// --- back key ---

bool SupportSelectAtOnceLayer::closePopup() {
    // Closes at most one popup per call, the first found in this order. True tells
    // keyBackClicked() that the key press is used up.
    if (princeSortPopup) {
        removePrinceSortPopup();
        return true;
    }
    if (memopiSortPopup) {
        removeMemopiSortPopup();
        return true;
    }
    if (princeDetailPopup) {
        PrinceSimpleDetailPopup* popup = princeDetailPopup;
        princeDetailPopup = nullptr;
        deckedit::removeKeepingAlive(popup);
        return true;
    }
    if (memopiDetailPopup) {
        MemopiSimpleDetailPopup* popup = memopiDetailPopup;
        memopiDetailPopup = nullptr;
        deckedit::removeKeepingAlive(popup);
        return true;
    }
    if (memopiSkillPopup) {
        MemopiSkillPopup* popup = memopiSkillPopup;
        memopiSkillPopup = nullptr;
        deckedit::removeKeepingAlive(popup);
        return true;
    }
    return false;
}

void SupportSelectAtOnceLayer::keyBackClicked(engine::Event* event) {
    // One key press does one thing, from the front backwards: the current open popup, then this
    // layer's own popups, then the warehouse module, and only then leaving the screen.
    if (PelmoraPopupBase* popup = getCurrentPopup(); popup && popup->isOpen()) {
        hidePopup(true);
        return;
    }
    if (closePopup()) return;
    if (PrinceWarehouseModule* module = PrinceWarehouseModule::findOn(this))
        if (module->keyBackClicked(event)) return;
    pressedBack(nullptr);
}

// --- saving and leaving ---

void SupportSelectAtOnceLayer::onClickedOkButton(engine::Ref* sender, unsigned int) {
    // One request per save: a second tap while it runs, or after it was saved, sends nothing.
    if (isSaveSent() || getIsMovePage()) return;
    // The prince is required, the memopi is not: with none chosen, the request carries its id as
    // it stands, such as 0.
    if (selectedUserCardId <= 0) {
        showMessage(langText("10087"), langText("10088"));
        return;
    }
    showLoadingConnect();
    sendSupportUpdate(selectedUserCardId, selectedUserMemoryPieceId, sender);
}

void SupportSelectAtOnceLayer::saved() {
    playSound("11001");
    // Makes onClickedOkButton() ignore further taps, and is set before the loading cover that
    // button put up is taken away.
    setIsMovePage(true);
    hideLoadingConnect();
}
