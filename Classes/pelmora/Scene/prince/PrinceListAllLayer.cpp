/*
 * Shows the player's princes and memory pieces as two thumbnail grids that share one area, with
 * tabs, sorting and popups. Entering the screen loads both lists into sorted containers, builds
 * the grids over them, restores tab and scroll from the scene parameter and then sets
 * `_displayState` to kReady; taps are refused before that and after leaving has begun. The chosen
 * tab and sort settings are static and outlive the screen. Thumbnail taps store the view in the
 * parameter before the scene changes. A pending introduction runs after the transition and ends
 * through the section tutorial replies.
 */
#include "Classes/pelmora/Scene/prince/PrinceListAllLayer.h"
#include "Classes/pelmora/constants/NameConstants.h"

#include <vector>

#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/prince/PrinceDetailPopupButtons.h"
#include "Classes/pelmora/Scene/prince/PrinceGoodbyLayerParameter.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/SortDefaults.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/TMyAccountDao.h"
#include "Classes/pelmora/data/card/TUserCardCustomDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/logic/CardLogic.h"
#include "Classes/pelmora/logic/CardSelectLogic.h"
#include "Classes/pelmora/logic/MemopiLogic.h"
#include "Classes/pelmora/logic/PrinceWarehouseLogic.h"
#include "Classes/pelmora/logic/SortedCardContainer.h"
#include "Classes/pelmora/logic/SortedMemopiContainer.h"
#include "Classes/pelmora/navigation/MemopiDetailLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/navigation/PrinceListAllLayerParameter.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/MemopiThumbnailView.h"
#include "Classes/pelmora/parts/common/MemopiThumbnailViewItem.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PrinceThumbnailView.h"
#include "Classes/pelmora/parts/common/PrinceThumbnailViewItem.h"
#include "Classes/pelmora/parts/memopi/MemopiSortPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSimpleDetailPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSkillPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSortPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSortPopupModule.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSimpleDetailPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSkillPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiTab.h"
#include "Classes/pelmora/parts/shop/ExpandCardLimit.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseModule.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/tutorial/SectionOverlay.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"

namespace {

// Eight below the largest 32-bit int, so the guard covers the list's ordinary children while a few
// orders stay free above it; princeguides::kGuideZOrder, for one, is four higher.
constexpr int kAllGuardZOrder = 2147483639;
constexpr const char* kFilteredSortImage = "images/ui/btn_00253.png";
constexpr const char* kSortImage = "images/ui/btn_00254.png";

} // namespace

namespace names::PrinceListAllLayer {
// Of these names this screen uses the two sort popups' ones. It looks up its detail and skill
// popups by the kNodeName of their classes instead.
const std::string PRINCE_SORT_POPUP = "pelmora-popup-PrinceSortPopup";
const std::string PRINCE_SIMPLE_DETAIL_POPUP = "pelmora-popup-PrinceSimpleDetailPopup";
const std::string PRINCE_SKILL_POPUP = "pelmora-popup-PrinceSkillPopup";
const std::string MEMOPI_SORT_POPUP = "pelmora-popup-MemopiSortPopup";
const std::string MEMOPI_SIMPLE_DETAIL_POPUP = "pelmora-popup-MemopiSimpleDetailPopup";
const std::string MEMOPI_SKILL_POPUP = "pelmora-popup-MemopiSkillPopup";
} // namespace names::PrinceListAllLayer

namespace {

const engine::Color3B kLimitReachedColour(255, 131, 138);
// Refers to a string defined above in the same source, which is therefore constructed before
// anything here reads it.
const std::string& kMemopiSortPopupName = names::PrinceListAllLayer::MEMOPI_SORT_POPUP;

} // namespace

// Static, so the tab last shown is kept for the next visit unless a parameter or a pending
// introduction overrides it.
bool PrinceListAllLayer::s_isPrinceTab = true;
// The defaults must stay above the settings copied from them: statics in one source are
// initialised in the order they are written, and a copy made earlier would read an object not yet
// built.
const ConfigSortPrince PrinceListAllLayer::s_defaultConfigSortPrince = ConfigSortPrince(
    static_cast<ConfigSortPrince::SortType>(sortdefault::PrinceListAllLayer::prince.sortType),
    sortdefault::PrinceListAllLayer::prince.ascending, sortdefault::PrinceListAllLayer::prince.membersFirst);
// The settings in force, shared by all visits. createSortedCardContainer replaces them with the
// saved ones on each entry.
ConfigSortPrince PrinceListAllLayer::s_configSortPrince(PrinceListAllLayer::s_defaultConfigSortPrince);
const ConfigSortMemopi PrinceListAllLayer::s_defaultConfigSortMemopi = ConfigSortMemopi(
    static_cast<ConfigSortMemopi::SortType>(sortdefault::PrinceListAllLayer::memopi.sortType),
    sortdefault::PrinceListAllLayer::memopi.ascending, sortdefault::PrinceListAllLayer::memopi.membersFirst);
ConfigSortMemopi PrinceListAllLayer::s_configSortMemopi(PrinceListAllLayer::s_defaultConfigSortMemopi);

PrinceListAllLayer* PrinceListAllLayer::create() {
    return engine::createAutoreleased<PrinceListAllLayer>();
}

// The helpers are attached at construction so that setupDisp, the buttons and the back key can
// find them later with findOn. Each of those lookups still handles null.
PrinceListAllLayer::PrinceListAllLayer() {
    ExpandCardLimit::installOn(this); // with the warehouse module
    // The back key on the sort popup keeps the player's choices, as its OK button does.
    if (PrinceSortPopupModule* sort = PrinceSortPopupModule::installOn(this)) {
        sort->setKeyBackApplies(true);
        sort->setPopupPlacement(kPopupZOrder, names::PrinceListAllLayer::PRINCE_SORT_POPUP);
    }
}

PrinceListAllLayer::~PrinceListAllLayer() {
    // A tutorial reply after the screen is gone must not reach it.
    ConfigSectionTutorial* section = ConfigSectionTutorial::getInstance();
    // Cleared only while it is still this screen, since the next screen may already have made
    // itself the delegate.
    if (section->getDelegate() == this) section->setDelegate(nullptr);
    // The sort popups' scroll positions are forgotten with the screen, while the sort settings
    // themselves stay.
    PrinceSortPopup::resetScrollViewOffsetY(SCENE_PRINCE_LIST_ALL, 0);
    MemopiSortPopup::forgetFilterScrollOffset(this);
}

// Has to come before onEnter, which reads the parameter while building the lists. The request can
// only switch to the princes, never to the memory pieces. A backed-up tab is restored later and
// wins: with isPrinceTabRequested true and savedIsPrinceTab false, the list opens on the memory
// pieces unless an introduction is due.
void PrinceListAllLayer::setSceneParameter(PrinceListAllLayerParameter* parameter) {
    _listParameter = parameter;
    if (parameter && parameter->isPrinceTabRequested) s_isPrinceTab = true;
}

bool PrinceListAllLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return name && PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

// All buttons of the layout arrive at one handler, which tells them apart by node name. Selectors
// meant for another target are declined with null.
engine::SEL_CCControlHandler PrinceListAllLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const char* name) {
    static constexpr handlertable::Button<PrinceListAllLayer> kButtons[] = {
        {"btnEvent:", &PrinceListAllLayer::btnEvent},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void PrinceListAllLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The grids take the extra height of tall screens.
    engine::Node* scroll = getObject("node_scroll");
    engine::Node* base = getObject("node_base");
    engine::Node* fix = getObject("node_fix");
    if (!scroll || !base || !fix) return;
    engine::Size size = scroll->getContentSize();
    // The area grows by the difference between the real and the design height. For example, a
    // scroll area 700 high with node_base at 1136 and node_fix at 960 becomes 700 + 176 = 876.
    // Both grids are created on this node, so its size must be final before setupDisp runs.
    size.height += base->getContentSize().height - fix->getContentSize().height;
    scroll->setContentSize(size);
}

// Only starts the music; the grids are made in setupDisp, once the screen is entered.
void PrinceListAllLayer::buildViews() {
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
}

void PrinceListAllLayer::onEnter() {
    PrinceScreenLayer::onEnter();
    // No busy check here: a second choice replaces the first before the caption has hidden.
    auto hook = [this](PelmoraSceneType type) {
        leaveTo([type] { changeSceneNow(type); });
        return true;
    };
    showGlobalMainMenu(true, 0.4f, 0.2f, hook);
    showStatusBar(true, 0.5f, 0.2f, hook, true);
    // The per-frame update is what raises and lowers the touch guards, so it runs for as long as
    // the screen is entered; onExit stops it.
    scheduleUpdate();
    setCaption(SCENE_PRINCE_LIST_ALL, true, this);
    // The content stays hidden and both guards stay up until setupDisp has filled everything, so a
    // half-built list is neither seen nor touched.
    setNodeVisible("node_base", false);
    setNodeVisible("touch_guard", true);
    setNodeVisible("touch_all_guard", true);
    if (engine::Node* guard = getObject("touch_all_guard")) guard->setLocalZOrder(kAllGuardZOrder);
    setupDisp();
}

void PrinceListAllLayer::onExit() {
    PrinceScreenLayer::onExit();
    unscheduleUpdate();
}

// Derives the guards from `_displayState` on each frame, so a guard switched by hand lasts only
// until the next one; to block input, change the state. While leaving, only the full guard is
// raised and touch_guard is left as it was. The guards can lag a state change by a frame, which is
// why the tap handlers also test the state themselves.
void PrinceListAllLayer::update(float) {
    if (_displayState == kSettingUp) {
        setNodeVisible("touch_guard", true);
        setNodeVisible("touch_all_guard", true);
    } else if (_displayState == kReady) {
        setNodeVisible("touch_guard", false);
        setNodeVisible("touch_all_guard", false);
    } else {
        setNodeVisible("touch_all_guard", true);
    }
}

// The order matters: the grids read the containers, scroll offsets need the grids, a due
// introduction must override the restored tab, and setupTab needs both grids and the final tab.
void PrinceListAllLayer::setupDisp() {
    createSortedCardContainer();
    createCardThumbnailView();
    createSortedMemopiContainer();
    createMemopiThumbnailView();
    restoreParameter();
    // Worked out once per entry and kept, so the start, the overlay and the finish all refer to
    // the same option.
    _sectionTutorialOption = getTutorialState();
    // The introductions point at the memory-piece tab button: the list opens on the princes.
    if (_sectionTutorialOption != kNoTutorial) s_isPrinceTab = true;
    setupTab();
    // A thumb just missing the small sort button still sorts.
    if (auto* sort = dynamic_cast<engine::ControlButton*>(getObject("btn_sort")))
        sort->setTouchExtendMargin(5.f);
    if (PrinceWarehouseModule* module = PrinceWarehouseModule::findOn(this))
        module->setCallbackWarehouseExpanded(
            [this] { setNodeVisible("_warehouseButton", PrinceWarehouseLogic::isVisibleWarehouseButton()); });
    if (PrinceSortPopupModule* module = PrinceSortPopupModule::findOn(this))
        module->setCallbackOnChanged([this](const PrinceSortPopup* popup) { return applyPrinceSort(popup); });
    setNodeVisible("node_base", true);
    // From here on taps are accepted.
    _displayState = kReady;
    redraw();
}

void PrinceListAllLayer::createSortedCardContainer() {
    // Princes kept in the warehouse are left out, so they appear neither in the grid nor in the
    // count drawn by drawText.
    const std::vector<TUserCard> cards = TUserCardCustomDao::selectOutOfWarehouse();
    _sortedCardContainer = std::make_unique<SortedCardContainer>();
    s_configSortPrince.loadSaveData();
    // A card given by the parameter narrows the list to its main card. The player's other choices
    // are reset and the result is saved, so this filter replaces the stored one and is loaded
    // again on the next visit.
    if (_listParameter && _listParameter->cardId != 0) {
        s_configSortPrince.allReset();
        s_configSortPrince.princeBaseCardId = CardSelectLogic::getMainCardId(_listParameter->cardId);
        s_configSortPrince.saveNowData();
    }
    // Gives 1 when only `a` is in a battle deck, -1 when only `b` is, and 0 when both or neither
    // are. It is set before the settings are applied, because the sorting done there uses it.
    _sortedCardContainer->setHighPriorityMemberSortComparator([](const TUserCard& a, const TUserCard& b) {
        return static_cast<int>(CardLogic::isBattleMember(a.userCardId)) -
               static_cast<int>(CardLogic::isBattleMember(b.userCardId));
    });
    _sortedCardContainer->setCardList(cards);
    // Saved settings that would show nothing give way to the defaults, saved as well.
    if (!_sortedCardContainer->applySortAndFilterByEnabledConfig(s_configSortPrince,
                                                                 s_defaultConfigSortPrince))
        s_configSortPrince.overwriteAndSave(s_defaultConfigSortPrince);
}

void PrinceListAllLayer::createSortedMemopiContainer() {
    _sortedMemopiContainer = std::make_unique<SortedMemopiContainer>();
    // Orders by deck membership in the same way as the prince comparator: 1, 0 or -1.
    _sortedMemopiContainer->setHighPriorityMemberSortComparator(
        [](const TUserMemoryPiece& a, const TUserMemoryPiece& b) {
            return static_cast<int>(MemopiLogic::isBattleMember(a.userMemoryPieceId)) -
                   static_cast<int>(MemopiLogic::isBattleMember(b.userMemoryPieceId));
        });
    std::vector<TUserMemoryPiece> pieces;
    auto [it, end] = TUserMemoryPieceDao::selectAll();
    for (; it != end; ++it)
        pieces.push_back(it->second);
    // The list is moved in, so `pieces` must not be read after this.
    _sortedMemopiContainer->setList(std::move(pieces));
    s_configSortMemopi.loadSaveData();
    if (!_sortedMemopiContainer->applySortAndFilterByEnabledConfig(s_configSortMemopi,
                                                                   s_defaultConfigSortMemopi))
        s_configSortMemopi.overwriteAndSave(s_defaultConfigSortMemopi);
}

// The grid holds no data of its own: it asks the delegate for the count and for each cell, and the
// delegate reads the sorted container. Replacing or re-sorting the container therefore needs a
// reloadData or updateAllItems before the grid shows it.
void PrinceListAllLayer::createCardThumbnailView() {
    PrinceThumbnailViewDelegate* delegate = PrinceThumbnailViewDelegate::create();
    // Counts the cards that pass the filter, not all cards held, so cell positions match the
    // filtered order.
    delegate->itemCount = [this] { return _sortedCardContainer ? _sortedCardContainer->getCardCount() : 0; };
    delegate->updateItem = [this](PrinceThumbnailView*, PrinceThumbnailViewItem* item, int column, int row) {
        if (!item || !_sortedCardContainer) return;
        // Column and row become one position in the filtered list. The reference points into the
        // container and is used only within this call, since a new sort can change what lies at
        // that position.
        const TUserCard& card =
            _sortedCardContainer->getUserCard(PrinceThumbnailView::convertIndex(column, row));
        // The sort type in force is part of the status, so visible items must be updated after the
        // sort changes, even where the card in a cell stays the same.
        item->setStatus(PrinceThumbnailViewItem::Status::createPrinceAllStatus(
            card.userCardId, static_cast<int>(_sortedCardContainer->getCurrentSortType())));
        // For example, userCardId 42 gives "thumb_42". The memory-piece grid adds an m,
        // "thumb_m42", so equal ids in the two grids do not share a name.
        item->setName("thumb_" + std::to_string(card.userCardId));
    };
    delegate->onTap = [this](PrinceThumbnailView*, PrinceThumbnailViewItem*, int column, int row) {
        if (_sortedCardContainer)
            touchedThumbnailCard(
                _sortedCardContainer->getUserCard(PrinceThumbnailView::convertIndex(column, row)));
    };
    // Double taps are given an empty handler and do nothing.
    delegate->onDoubleTap = [](PrinceThumbnailView*, PrinceThumbnailViewItem*, int, int) {};
    delegate->onLongTap = [this](PrinceThumbnailView*, PrinceThumbnailViewItem*, int column, int row) {
        if (_sortedCardContainer)
            longTouchedThumbnailCard(
                _sortedCardContainer->getUserCard(PrinceThumbnailView::convertIndex(column, row)));
    };
    delegate->isClickEventEnabled = [] { return true; };
    // Both grids are created on the same node, one over the other; redraw keeps just one of them
    // visible.
    _cardThumbnailView.reset(PrinceThumbnailView::create(getObject("node_scroll"), delegate));
}

void PrinceListAllLayer::createMemopiThumbnailView() {
    MemopiThumbnailViewDelegate* delegate = MemopiThumbnailViewDelegate::create();
    // The view index list holds the pieces that pass the filter, so its size is the number of
    // cells; getViewPiece goes through that same list.
    delegate->itemCount = [this] {
        return _sortedMemopiContainer ? static_cast<int>(_sortedMemopiContainer->getViewIndexList().size())
                                      : 0;
    };
    delegate->updateItem = [this](MemopiThumbnailView*, MemopiThumbnailViewItem* item, int column, int row) {
        if (!item || !_sortedMemopiContainer) return;
        const TUserMemoryPiece& piece =
            _sortedMemopiContainer->getViewPiece(MemopiThumbnailView::convertIndex(column, row));
        item->setStatus(MemopiThumbnailViewItem::Status::createPrinceAllStatus(
            piece.userMemoryPieceId, static_cast<int>(_sortedMemopiContainer->getCurrentSortType())));
        item->setName("thumb_m" + std::to_string(piece.userMemoryPieceId));
    };
    delegate->onTap = [this](MemopiThumbnailView*, MemopiThumbnailViewItem*, int column, int row) {
        if (_sortedMemopiContainer)
            touchedThumbnailMemopi(
                _sortedMemopiContainer->getViewPiece(MemopiThumbnailView::convertIndex(column, row)));
    };
    delegate->onDoubleTap = [](MemopiThumbnailView*, MemopiThumbnailViewItem*, int, int) {};
    delegate->onLongTap = [this](MemopiThumbnailView*, MemopiThumbnailViewItem*, int column, int row) {
        if (_sortedMemopiContainer)
            longTouchedThumbnailMemopi(
                _sortedMemopiContainer->getViewPiece(MemopiThumbnailView::convertIndex(column, row)));
    };
    delegate->isClickEventEnabled = [] { return true; };
    _memopiThumbnailView.reset(MemopiThumbnailView::create(getObject("node_scroll"), delegate));
}

// Without the tab node or either grid the tabs get no handlers, and the list stays on the tab it
// opened with.
void PrinceListAllLayer::setupTab() {
    auto* tab = dynamic_cast<MemopiTab*>(getObject("memopi_tab"));
    if (!tab || !_cardThumbnailView || !_memopiThumbnailView) return;
    tab->callbackOnPrinceTab = [this](engine::ControlButton*) {
        playSound("11001");
        s_isPrinceTab = true;
        redraw();
    };
    tab->callbackOnMemopiTab = [this](engine::ControlButton*) {
        playSound("11001");
        s_isPrinceTab = false;
        redraw();
        // The introduction with option 1 ends with an arrow at this tab, so the tap itself, not
        // the last message, reports it as finished.
        if (_sectionTutorialOption == 1)
            ConfigSectionTutorial::getInstance()->sendFinishSectionTutorial(tutorialSceneType(), this, 1);
    };
    // The tab set active is the opposite of the one on show.
    if (s_isPrinceTab)
        tab->setMemopiTabActive(true);
    else
        tab->setPrinceTabActive(true);
}

// Refreshes only the visible grid; the hidden one catches up when its tab is chosen, since the tab
// callbacks come here. It updates existing items, so after a change in the number of entries the
// grid needs reloadData first, as the two sort methods do.
void PrinceListAllLayer::redraw() {
    if (_cardThumbnailView) {
        _cardThumbnailView->setVisible(s_isPrinceTab);
        if (s_isPrinceTab) _cardThumbnailView->updateAllItems();
    }
    if (_memopiThumbnailView) {
        _memopiThumbnailView->setVisible(!s_isPrinceTab);
        if (!s_isPrinceTab) _memopiThumbnailView->updateAllItems();
    }
    drawText();
    drawButtons();
    dispMemopiEmptyInfo();
}

void PrinceListAllLayer::drawText() {
    if (!s_isPrinceTab || !_sortedCardContainer) {
        setNodeVisible("node_member_count", false);
        return;
    }
    // Counts all cards in the container whatever the filter hides, because the limit applies to
    // cards held. The limit is read anew on each call, so a redraw shows a fresh expansion.
    const int count = _sortedCardContainer->getCardAllCount();
    const int limit = TMyAccountDao::selectMyTAccount().cardLimit;
    setText("txt_member_count", PelmoraFormat::format("%d/%d", count, limit));
    // Reaching the limit already changes the colour: 99/100 is white, while 100/100 and anything
    // above take the limit colour.
    setTextColor("txt_member_count", count < limit ? engine::Color3B::WHITE : kLimitReachedColour);
    setNodeVisible("node_member_count", true);
}

void PrinceListAllLayer::drawButtons() {
    setNodeVisible("node_extend_limit", s_isPrinceTab);
    setNodeVisible("_warehouseNode", s_isPrinceTab);
    setNodeVisible("node_archive", !s_isPrinceTab);
    setSortButtonColorByFiltering();
}

// The button tells whether entries are hidden, not whether a filter is set: with 30 cards held, a
// filter that passes all 30 keeps the plain image and one that passes 29 switches it.
void PrinceListAllLayer::setSortButtonColorByFiltering() {
    bool filtered = false;
    if (s_isPrinceTab && _sortedCardContainer)
        filtered = _sortedCardContainer->getCardCount() != _sortedCardContainer->getCardAllCount();
    else if (!s_isPrinceTab && _sortedMemopiContainer)
        filtered = _sortedMemopiContainer->getViewIndexList().size() != _sortedMemopiContainer->size();
    if (getObject("btn_sort")) setBtnimg("btn_sort", filtered ? kFilteredSortImage : kSortImage);
}

void PrinceListAllLayer::dispMemopiEmptyInfo() {
    // A missing container counts as empty too. The notice is tied to the memory-piece tab and
    // never covers the princes.
    const bool empty = !_sortedMemopiContainer || _sortedMemopiContainer->getViewIndexList().empty();
    setNodeVisible("node_memopi_info", !s_isPrinceTab && empty);
}

// Stores the view in the parameter object itself, so it is there again when a later visit is given
// the same object. Without a parameter the scroll positions are lost and only the static tab
// survives.
void PrinceListAllLayer::backupParameter() {
    if (!_listParameter) return;
    _listParameter->isBackedUp = true;
    _listParameter->savedIsPrinceTab = s_isPrinceTab;
    if (_cardThumbnailView) _listParameter->cardScrollOffset = _cardThumbnailView->getScrollOffset();
    if (_memopiThumbnailView) _listParameter->memopiScrollOffset = _memopiThumbnailView->getScrollOffset();
}

// Without an earlier backup the offsets in the parameter mean nothing, so a first visit keeps the
// current tab and each grid's initial position. Both grids are restored, not just the visible one,
// so switching tabs after a return finds its old place as well.
void PrinceListAllLayer::restoreParameter() {
    if (!_listParameter || !_listParameter->isBackedUp) return;
    s_isPrinceTab = _listParameter->savedIsPrinceTab;
    if (_cardThumbnailView) _cardThumbnailView->setScrollOffset(_listParameter->cardScrollOffset);
    if (_memopiThumbnailView) _memopiThumbnailView->setScrollOffset(_listParameter->memopiScrollOffset);
}

void PrinceListAllLayer::btnEvent(engine::Ref* sender, unsigned int event) {
    // A touch released outside the button counts as a press too; other control events are ignored.
    if (event != PartsBase::kTouchUpInside && event != PartsBase::kTouchUpOutside) return;
    auto* button = dynamic_cast<engine::Node*>(sender);
    // This state check is the only one for the sort and expansion buttons, as their handlers do
    // not repeat it.
    if (!button || _displayState != kReady) return;
    const std::string& name = button->getName();
    if (name == "btn_sort")
        touchedSortButton();
    else if (name == "btn_extend_limit")
        touchedExtendLimitButton();
    else if (name == "btn_archive")
        touchedArchiveButton();
}

// The common way out to a detail or archive screen. The view is backed up while the grids still
// exist, and kLeaving then makes further thumbnail and button taps fail their state check. The
// menus and the back button call leaveTo directly instead, without a backup.
void PrinceListAllLayer::leaveForDetail(std::function<void()> change) {
    if (_displayState != kReady) return;
    backupParameter();
    leaveTo(std::move(change));
    _displayState = kLeaving;
}

void PrinceListAllLayer::touchedThumbnailCard(const TUserCard& card) {
    // An id of 0 stands for no card. The test comes before the sound, so a refused tap stays
    // silent.
    if (_displayState != kReady || card.userCardId == 0) return;
    playSound("11001");
    changeToPrinceDetail(static_cast<long>(card.userCardId));
}

void PrinceListAllLayer::changeToPrinceDetail(long userCardId) {
    // The change runs later, so it captures the id by value and refers neither to the screen nor
    // to the container. The parameter is created inside it and exists only if the change is really
    // carried out.
    leaveForDetail([userCardId] {
        changeSceneNow(SCENE_PRINCE_DETAIL, PrinceDetailLayerParameter::createOwnPrince(userCardId));
    });
}

void PrinceListAllLayer::touchedThumbnailMemopi(const TUserMemoryPiece& piece) {
    if (_displayState != kReady || piece.userMemoryPieceId == 0) return;
    playSound("11001");
    changeToMemopiDetail(static_cast<long>(piece.userMemoryPieceId));
}

void PrinceListAllLayer::changeToMemopiDetail(long userMemoryPieceId) {
    leaveForDetail([userMemoryPieceId] {
        changeSceneNow(SCENE_MEMOPI_DETAIL, MemopiDetailLayerParameter::createParameterByUserMemoryPiece(
                                                userMemoryPieceId, false, false));
    });
}

// A long press opens a popup over the list instead of leaving, so the state stays kReady and
// nothing is backed up.
void PrinceListAllLayer::longTouchedThumbnailCard(const TUserCard& card) {
    if (_displayState != kReady || card.userCardId == 0) return;
    playSound("11001");
    showPrinceSimpleDetailPopup(static_cast<long>(card.userCardId));
}

void PrinceListAllLayer::showPrinceSimpleDetailPopup(long userCardId) {
    // The fixed name doubles as the mark that one is already open, so repeated long presses do not
    // stack popups.
    if (getChildByName(PrinceSimpleDetailPopup::kNodeName)) return;
    // The card is read again by id instead of using the container's copy, so the popup starts from
    // the current record.
    PrinceSimpleDetailPopup* popup = princedetailpopup::createPrincePopup(
        TUserCardDao::selectById(userCardId), [this](long id) { changeToPrinceDetail(id); });
    if (!popup) return;
    // The skill popup is opened first and the detail popup is removed last: this callback belongs
    // to the popup and may be destroyed with it, so nothing captured may be used afterwards.
    popup->callbackOnSkillDetail = [this, userCardId](PrinceSimpleDetailPopup* shown) {
        playSound("11001");
        showPrinceSkillPopup(userCardId);
        shown->removeFromScreen();
    };
    popup->callbackOnClose = [this](PrinceSimpleDetailPopup* shown) {
        playSound("11002");
        // The popup's lock button may have changed the card.
        if (_cardThumbnailView) _cardThumbnailView->updateAllItems();
        // Closing only hides the popup; callbackOnEnd below takes it off the screen.
        shown->hide(0);
    };
    popup->callbackOnEnd = [](PrinceSimpleDetailPopup* shown) { shown->removeFromScreen(); };
    addChild(popup, kPopupZOrder);
}

void PrinceListAllLayer::showPrinceSkillPopup(long userCardId) {
    const TUserCard card = TUserCardDao::selectById(userCardId);
    PrinceSkillPopup::openOn(this, static_cast<long>(card.cardId), card, false);
}

void PrinceListAllLayer::longTouchedThumbnailMemopi(const TUserMemoryPiece& piece) {
    if (_displayState != kReady || piece.userMemoryPieceId == 0) return;
    playSound("11001");
    showMemopiSimpleDetailPopup(static_cast<long>(piece.userMemoryPieceId));
}

void PrinceListAllLayer::showMemopiSimpleDetailPopup(long userMemoryPieceId) {
    princedetailpopup::showMemopiPopup(this, userMemoryPieceId, kPopupZOrder,
                                       [this](long id) { changeToMemopiDetail(id); });
}

void PrinceListAllLayer::touchedSortButton() {
    playSound("11001");
    if (s_isPrinceTab)
        showPrinceSortPopup();
    else
        showMemopiSortPopup();
}

void PrinceListAllLayer::showPrinceSortPopup() {
    // The popup is given the address of the settings in force, so it opens on them. The player's
    // choice comes back through the applyPrinceSort callback set in setupDisp.
    if (PrinceSortPopupModule* module = PrinceSortPopupModule::findOn(this))
        module->openSortPopup(&s_configSortPrince, 0);
}

// Tries the popup's settings on the container first, with the current ones as fallback, and adopts
// and saves them only when some card matches. Saving earlier would keep a filter that shows
// nothing. It returns true on every path, a refused choice included.
bool PrinceListAllLayer::applyPrinceSort(const PrinceSortPopup* popup) {
    if (!popup || !_sortedCardContainer) return true;
    const ConfigSortPrince chosen = ConfigSortPrince::createConfigSortPrinceByPrinceSortPopup(popup);
    if (_sortedCardContainer->applySortAndFilterByEnabledConfig(chosen, s_configSortPrince)) {
        s_configSortPrince.overwriteAndSave(chosen);
        setSortButtonColorByFiltering();
    } else {
        // The list stays on the settings in force, and they stay saved.
        showNothingMatchesPopup("00914");
    }
    // The number of cells may have changed, so the grid is rebuilt before redraw updates its
    // items, the count and the sort button.
    if (_cardThumbnailView) _cardThumbnailView->reloadData();
    redraw();
    return true;
}

void PrinceListAllLayer::showMemopiSortPopup() {
    // One sort popup at a time, recognised by its name, which the back key uses as well.
    if (getChildByName(kMemopiSortPopupName)) return;
    MemopiSortPopup* popup = MemopiSortPopup::createFromFile(&s_configSortMemopi);
    if (!popup) return;
    popup->setName(kMemopiSortPopupName);
    popup->setYesCallback([this](MemopiSortPopup* shown) { applyMemopiSort(shown); });
    // Cancelling takes the popup away without reading its choices.
    popup->setNoCallback([](MemopiSortPopup* shown) { shown->removeFromParent(); });
    addChild(popup, kPopupZOrder);
}

// Follows the same rule as applyPrinceSort: settings without a match are refused and the old ones
// stay in force and saved.
void PrinceListAllLayer::applyMemopiSort(MemopiSortPopup* popup) {
    if (!popup || !_sortedMemopiContainer) return;
    const ConfigSortMemopi chosen = ConfigSortMemopi::createConfigSortMemopiByMemopiSortPopup(popup);
    if (_sortedMemopiContainer->applySortAndFilterByEnabledConfig(chosen, s_configSortMemopi)) {
        s_configSortMemopi.overwriteAndSave(chosen);
        setSortButtonColorByFiltering();
    } else {
        showNothingMatchesPopup("00915");
    }
    if (_memopiThumbnailView) _memopiThumbnailView->reloadData();
    redraw();
    // This popup has no module to close it, so it is removed here, whether its settings were taken
    // or refused. That comes last, because the call arrives through the popup's own callback.
    popup->removeFromParent();
}

// `text` is a key into the language table, not the wording itself.
void PrinceListAllLayer::showNothingMatchesPopup(const char* text) {
    auto* lang = CCINIParserManager::getInstance();
    viewSingleButtonPopup(lang->getCNLang(text), lang->getCNLang("10001"), engine::CallFunc::create([this] {
                              playSound("11001");
                              hidePopup(false);
                          }),
                          "");
}

void PrinceListAllLayer::touchedExtendLimitButton() {
    playSound("11001");
    ExpandCardLimit* expand = ExpandCardLimit::findOn(this);
    if (!expand) return;
    expand->_callerType = 0;
    expand->showExpandCardLimitPopup();
    // The count and the limit are drawn again once the expansion's request has ended.
    expand->setCallbackConnectionEnd([this](ExpandCardLimit*) { redraw(); });
}

// Like the other back key helpers below, returns true only when its popup was there and took the
// key, which ends the chain in keyBackClicked. What the key then does is left to the popup.
bool PrinceListAllLayer::keyBackPrinceSimpleDetailPopup() {
    auto* popup = dynamic_cast<PrinceSimpleDetailPopup*>(getChildByName(PrinceSimpleDetailPopup::kNodeName));
    if (!popup) return false;
    popup->keyBackClicked();
    return true;
}

bool PrinceListAllLayer::keyBackPrinceSkillPopup() {
    auto* popup = dynamic_cast<PrinceSkillPopup*>(getChildByName(PrinceSkillPopup::kNodeName));
    if (!popup) return false;
    popup->keyBackClicked();
    return true;
}

bool PrinceListAllLayer::keyBackMemopiSimpleDetailPopup() {
    auto* popup = dynamic_cast<MemopiSimpleDetailPopup*>(getChildByName(MemopiSimpleDetailPopup::kNodeName));
    if (!popup) return false;
    popup->keyBackClicked();
    return true;
}

bool PrinceListAllLayer::keyBackMemopiSkillPopup() {
    auto* popup = dynamic_cast<MemopiSkillPopup*>(getChildByName(MemopiSkillPopup::kNodeName));
    if (!popup) return false;
    popup->keyBackClicked();
    return true;
}

bool PrinceListAllLayer::keyBackPrinceSortPopup(engine::Event* event) {
    PrinceSortPopupModule* module = PrinceSortPopupModule::findOn(this);
    return module && module->keyBackClicked(event);
}

// Unlike the prince sort popup, whose module applies the choices on the back key, this one is
// closed without them.
bool PrinceListAllLayer::keyBackMemopiSortPopup() {
    engine::Node* popup = getChildByName(kMemopiSortPopupName);
    if (!popup) return false;
    // Its settings are dropped.
    popup->removeFromParent();
    return true;
}

void PrinceListAllLayer::touchedArchiveButton() {
    if (_displayState != kReady) return;
    playSound("11001");
    changeToArchive();
}

void PrinceListAllLayer::changeToArchive() {
    leaveForDetail([] {
        auto* parameter = new ArchivePrinceSelectLayerParameter();
        parameter->value = 3; // the memory-piece view
        changeSceneNow(SCENE_ARCHIVE_PRINCE_SELECT, parameter);
    });
}

void PrinceListAllLayer::pressedBack(Caption*) {
    if (_displayState != kReady) return;
    playSound("11002");
    // Coming from the farewell screen, the return is built by hand: the fresh parameter keeps that
    // screen's own return target and scroll but has isMergeOnEnter false, so going back does not
    // ask for the merge. Other screens are reached through the ordinary scene history.
    if (ApplicationManager::getInstance()->getPreviousSceneId() == SCENE_PRINCE_GOODBY) {
        hideCaption();
        changeSceneNow(SCENE_PRINCE_GOODBY, PrinceGoodbyLayerParameter::createForReturn());
        return;
    }
    leaveTo([] { ApplicationManager::getInstance()->changePreviousScene(); });
}

// Gives the key to what lies on top first: popups, then the helpers' dialogs, and the screen
// itself last. The guards are tested only after the popups, so they block leaving the screen but
// not closing a popup.
void PrinceListAllLayer::keyBackClicked(engine::Event* event) {
    if (keyBackPrinceSimpleDetailPopup() || keyBackPrinceSkillPopup() || keyBackMemopiSimpleDetailPopup() ||
        keyBackMemopiSkillPopup() || keyBackPrinceSortPopup(event) || keyBackMemopiSortPopup())
        return;
    if (ExpandCardLimit* expand = ExpandCardLimit::findOn(this); expand && expand->keyBackClicked(event))
        return;
    if (PrinceWarehouseModule* module = PrinceWarehouseModule::findOn(this);
        module && module->keyBackClicked(event))
        return;
    if (getNodeVisible("touch_guard") || getNodeVisible("touch_all_guard")) return;
    pressedBack(nullptr);
}

void PrinceListAllLayer::eventConnectionEnd(std::string apiPath, engine::Ref*) {
    static const replytable::Row<PrinceListAllLayer> kRows[] = {
        {ConfigSectionTutorial::kStartPath, &PrinceListAllLayer::sectionTutorialStartReply},
        {ConfigSectionTutorial::kFinishPath, &PrinceListAllLayer::sectionTutorialFinishReply},
    };
    replytable::dispatch(*this, kRows, apiPath);
}

void PrinceListAllLayer::sectionTutorialStartReply() {
    // The short delay leads to the same set-up that onEnterTransitionDidFinish calls directly when
    // the section was started on an earlier visit.
    scheduleOnce([this](float dt) { setSectionTutorialParts(dt); }, 0.1f, kTutorialPartsKey);
}

void PrinceListAllLayer::sectionTutorialFinishReply() {
    // Runs for both finishes. With option 1 the first reply removes the overlay and sends option 3
    // of the prince top; the reply to that finds no overlay and the flag set, and the chain ends.
    removeTutorialParts();
    // The memory-piece introduction also covers the prince menu's pointer to this list. Once
    // a visit: its own reply comes here too, and a reply that does not mark it finished would
    // otherwise send it again and again while the list is shown.
    if (_sectionTutorialOption == 1 && !_menuPointerFinishSent &&
        !ConfigTutorialState::getInstance()->isSectionTutorialFinished(SCENE_PRINCE_TOP, 3)) {
        _menuPointerFinishSent = true;
        ConfigSectionTutorial::getInstance()->sendFinishSectionTutorial(SCENE_PRINCE_TOP, this, 3);
    }
}

// A failed start needs no clearing here, because the overlay is laid only after a successful start
// reply. Both failures go on to the base class.
void PrinceListAllLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    // A failed finish must not leave the list covered.
    if (apiPath == ConfigSectionTutorial::kFinishPath) removeTutorialParts();
    PrinceScreenLayer::eventConnectionError(apiPath, request);
}

// --- introductions ---

int PrinceListAllLayer::getTutorialState() const {
    const ConfigTutorialState* state = ConfigTutorialState::getInstance();
    const int scene = tutorialSceneType();
    // The list's own introduction comes first; the memory-piece one waits until option 0 is no
    // longer due and the player owns at least one piece, as there would otherwise be nothing to
    // show on that tab. At most one is chosen per entry.
    if (state->checkShowSectionTutorial(scene, 0)) return 0;
    if (state->checkShowSectionTutorial(scene, 1) && TUserMemoryPieceDao::countAll() > 0) return 1;
    return kNoTutorial;
}

// The check, start and finish calls for this list all take the scene from here, so what is
// recorded is what is looked up next time.
int PrinceListAllLayer::tutorialSceneType() {
    const int sceneType = currentPelmoraSceneType();
    return sceneType != 0 ? sceneType : SCENE_PRINCE_LIST_ALL; // no recorded screen: this one
}

// Waits for the transition to end before starting or showing the introduction. One started earlier
// but not finished is shown without a second start request.
void PrinceListAllLayer::onEnterTransitionDidFinish() {
    PrinceScreenLayer::onEnterTransitionDidFinish();
    if (_sectionTutorialOption == kNoTutorial) return;
    if (ConfigTutorialState::getInstance()->notStartedSectionTutorial(tutorialSceneType(),
                                                                      _sectionTutorialOption))
        ConfigSectionTutorial::getInstance()->sendStartSectionTutorial(tutorialSceneType(), this,
                                                                       _sectionTutorialOption);
    else
        setSectionTutorialParts(0);
}

void PrinceListAllLayer::setSectionTutorialParts(float) {
    // A section that cannot start leaves the list working without the overlay.
    TutorialMessageParts* parts = sectionoverlay::add(this, kTutorialTag, kTutorialZOrder);
    if (!parts) return;
    const int option = _sectionTutorialOption;
    // Option 0 ends with its last message and sends the finish from here. Option 1 goes on to the
    // arrow, and its finish is sent by the tab's callback.
    parts->setCallbackMessageFinish([this, option](TutorialMessageParts* shown) {
        shown->setWindowVisible(false);
        if (option == 1)
            setSectionTutorialArrow();
        else
            ConfigSectionTutorial::getInstance()->sendFinishSectionTutorial(tutorialSceneType(), this, 0);
    });
    // Comes after the callback is set, so that a finish cannot arrive unhandled.
    parts->initializeSectionParts(this, tutorialSceneType(), option, 0);
}

void PrinceListAllLayer::setSectionTutorialArrow() {
    // The message overlay is normally still there and is turned into arrow mode; a new one is made
    // only when it is gone.
    auto* parts = dynamic_cast<TutorialMessageParts*>(getChildByTag(kTutorialTag));
    if (!parts) {
        parts = TutorialMessageParts::createMsgParts();
        if (!parts) return;
        parts->setTag(kTutorialTag);
        addChild(parts, kTutorialZOrder);
    }
    parts->initializeArrowMode();
    parts->setWaitManager(this);
    auto* tab = dynamic_cast<MemopiTab*>(getObject("memopi_tab"));
    engine::Node* button = tab ? tab->getObject("btn_memopi") : nullptr;
    // Without the button there is nothing to tap, so the overlay is removed to keep the list
    // usable. No finish is sent in this case, and the introduction stays due.
    if (!button || !button->getParent()) {
        removeTutorialParts();
        return;
    }
    // Subtracting the anchor offset gives the button's lower left corner in its parent's
    // coordinates, which the parent converts to world space. For example, position (300, 80) with
    // an anchor offset of (50, 20) gives (250, 60), and a 100 by 40 button then covers x 250 to
    // 350 and y 60 to 100 if the parent sits at the origin.
    const engine::Vec2 origin =
        button->getParent()->convertToWorldSpace(button->getPosition() - button->getAnchorPointInPoints());
    const engine::Rect area(origin.x, origin.y, button->getContentSize().width,
                            button->getContentSize().height);
    parts->createGuideArrow();
    parts->setArrowAdjustPosition(area, 180, 0);
    // Earlier touch areas are dropped first, so the button's area is the only one set; tapping it
    // reaches the tab callback, which ends the introduction.
    parts->clearTouchEnableArea();
    parts->setTouchEnableArea(area, false);
}

// Does nothing when no overlay is there, so the replies, the error path and the arrow set-up can
// call it without checking.
void PrinceListAllLayer::removeTutorialParts() {
    if (engine::Node* parts = getChildByTag(kTutorialTag)) parts->removeFromParent();
}
