/*
 * Moves princes between the card box table and the pages of warehouse boxes. onEnter makes or
 * finds the tables, takes tab, selections and scroll distances from the scene parameter, and hooks
 * the callbacks of the box list. A put-in, move or take-out raises the busy flag before it is
 * sent; the reply arrives in eventConnectionEnd and ends in onAfterConnection, which rebuilds the
 * lists and lowers the flag. The scene parameter keeps scroll distances between visits, and two
 * static sort states are shared by all instances. Box ids count from 1, while the box list hands
 * over indexes from 0.
 */
#include "Classes/pelmora/Scene/prince/warehouse/MemberReplaceLayer.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "Classes/pelmora/Config/ConfigWarehouse.h"
#include "Classes/pelmora/Scene/prince/PrinceGoodbyLayerParameter.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/SortDefaults.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardCustomDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseStatusDao.h"
#include "Classes/pelmora/logic/CardSupporterLogic.h"
#include "Classes/pelmora/logic/FavoritePrinceLogic.h"
#include "Classes/pelmora/logic/PrinceWarehouseLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/navigation/WarehouseLayerParameters.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/prince/PrinceSimpleDetailPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSortPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSortPopupModule.h"
#include "Classes/pelmora/parts/prince/PrinceTableView.h"
#include "Classes/pelmora/parts/prince/story/PrinceBookItem.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseItem.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseModule.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseSlideView.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/ui/ControlButton.h"

// The fallback whenever a list's saved sort leaves no prince; both lists start from it.
static ConfigSortPrince g_configSortDefault = ConfigSortPrince(
    static_cast<ConfigSortPrince::SortType>(sortdefault::MemberReplaceLayer::prince.sortType),
    sortdefault::MemberReplaceLayer::prince.ascending, sortdefault::MemberReplaceLayer::prince.membersFirst);
// Both copy g_configSortDefault, so they must stay below it: statics of one source file are
// constructed in the order of their definition. Being static, they outlive the layer, and the sort
// popup module can be given pointers to them.
ConfigSortPrince MemberReplaceLayer::g_configSortAll = g_configSortDefault;
ConfigSortPrince MemberReplaceLayer::g_configSortWarehouse = g_configSortDefault;

namespace {
constexpr const char* kCapacityOverPopupName = "capacity-over-popup";
constexpr const char* kAnyMovePopupName = "any-move-popup";
// Tag of the first guide dot; the dot of box n has the tag 1000 + n - 1, so box 3 is found under
// 1002. The presence of tag 1000 alone tells onEnter that the row already exists.
constexpr int kGuideDotTag = 1000;
using cnlang::lang;

// The most princes one box holds, which is also the cap on a tab A selection. At 0,
// isSelectableOnTabA refuses every new selection there, since a count of 0 is not below 0.
int capacity() {
    return PelmoraAppConfig::getAsInt(APP_CONFIG_CARD_WAREHOUSE_CAPACITY, 0);
}

int houseCount() {
    return PelmoraAppConfig::getWarehouseHouseCount();
}

long accountId() {
    return PlatformUtils::getAccountId<long>();
}

// The tables keep their selection as a list, while the warehouse logic and the requests are given
// vectors. The result is a copy, so clearing the table's selection later does not touch it.
std::vector<TUserCard> asVector(const std::list<TUserCard>& cards) {
    return {cards.begin(), cards.end()};
}

// Tells the three replies this screen acts on from those of other requests, which
// eventConnectionEnd leaves alone.
bool isWarehouseMove(const std::string& path) {
    return path == ConfigWarehousePutIn::RequestTag || path == ConfigWarehouseTakeOut::RequestTag ||
           path == ConfigWarehouseMove::RequestTag;
}
} // namespace

// The layer comes back autoreleased: add it to a parent or retain it before the pool is drained.
MemberReplaceLayer* MemberReplaceLayer::create() {
    return engine::createAutoreleased<MemberReplaceLayer>();
}

MemberReplaceLayer::MemberReplaceLayer() = default;

MemberReplaceLayer::~MemberReplaceLayer() {
    PrinceSortPopup::resetScrollViewOffsetY(SCENE_WAREHOUSE_MEMBER_REPLACE, 0);
    // A reply after the screen is gone must not reach it.
    replytable::unhook(this, {ConfigWarehousePutIn::peekInstance(), ConfigWarehouseMove::peekInstance(),
                              ConfigWarehouseTakeOut::peekInstance()});
}

// Call this before onEnter, which reads the tab, box, selections and scroll distances from it. A
// null argument keeps the parameter set earlier. The pointer is only borrowed, so it must outlive
// the layer.
void MemberReplaceLayer::setSceneParameter(MemberReplaceLayerParameter* parameter) {
    if (parameter) _sceneParameter = parameter;
}

// Ties the button names written in the layout to the handlers. A name changed in the layout has to
// change in this table too, or its button no longer finds its handler.
engine::SEL_CCControlHandler MemberReplaceLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const char* name) {
    static constexpr handlertable::Button<MemberReplaceLayer> kButtons[] = {
        {"onClickedSortButton", &MemberReplaceLayer::onClickedSortButton},
        {"onClickedClearButton", &MemberReplaceLayer::onClickedClearButton},
        {"onClickedAllSelectButton", &MemberReplaceLayer::onClickedAllSelectButton},
        {"onClickedReplaceButton", &MemberReplaceLayer::onClickedReplaceButton},
        {"onClickedTabAButton", &MemberReplaceLayer::onClickedTabAButton},
        {"onClickedTabBButton", &MemberReplaceLayer::onClickedTabBButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// The id goes in before the load because it tells whose saved sort is meant: 0 stands for the card
// box, 1 and up for a warehouse box.
void MemberReplaceLayer::reloadSort(ConfigSortPrince& state, int warehouseId) {
    state.setWarehouseId(warehouseId);
    state.loadSaveData();
}

// All boxes share the one g_configSortWarehouse, so it is loaded anew for the current box before
// the table is filled; otherwise a box would be shown with the sort of the one seen before it.
// _currentHouseId must therefore already hold the new box.
void MemberReplaceLayer::refreshCurrentBox() {
    reloadSort(g_configSortWarehouse, _currentHouseId);
    if (_slideView)
        _slideView->updateTableContents(_currentHouseId, g_configSortWarehouse, g_configSortDefault);
}

// On tab B the list is told the current box as an index from 0, so box 3 is passed as 2. On tab A
// no box is the source, and -1 says so.
void MemberReplaceLayer::openBoxList(int dispType) {
    if (PrinceWarehouseModule* module = PrinceWarehouseModule::findOn(this))
        module->openWarehousePopup(static_cast<PrinceWarehouseItem::DispType>(dispType),
                                   _currentTab == 1 ? _currentHouseId - 1 : -1);
}

// The order matters: tables and callbacks first, then the saved selections, then the contents,
// then the scroll distances that depend on those contents, and last the tab, whose button states
// are read from the filled tables.
void MemberReplaceLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    showMenus();
    setCaption(SCENE_WAREHOUSE_MEMBER_REPLACE, true, this);

    const int houses = houseCount();
    _houseGuideRoot = getObject("_houseGuideRoot");
    // A second enter finds the dots of the first and adds no second row over them.
    if (_houseGuideRoot && !_houseGuideRoot->getChildByTag(kGuideDotTag)) {
        for (int i = 0; i < houses; ++i) {
            engine::Sprite* dot = engine::Sprite::create("images/ui/ico_00088.png");
            if (!dot) continue;
            dot->setScale(0.8f);
            // Centres the row on the root, 10 units from dot to dot: with 5 boxes the offsets are
            // -20, -10, 0, 10 and 20.
            dot->setPositionX(10.f * i - 5.f * (houses - 1));
            dot->setTag(kGuideDotTag + i);
            _houseGuideRoot->addChild(dot);
        }
    }
    engine::Node* area = getObject("_princeListArea");
    // Made on the first enter only: a second table would stack over the first, which keeps
    // the selection and the callbacks.
    if (!_tabATable && area) {
        _tabATable = PrinceTableView::create(area->getContentSize());
        if (_tabATable) {
            _tabATable->setCallbackOnClick([this](PrinceBookItem* item) { onClickedPrinceBookItem(item); });
            _tabATable->setCallbackOnLongClick(
                [this](PrinceBookItem* item) { onLongClickedPrinceBookItem(item); });
            _tabATable->setCallbackOnDisplayItem(
                [](PrinceTableView* table, PrinceBookItem* item, const TUserCard& card) {
                    PrinceWarehouseSlideView::showItemStatus(table, item, card, nullptr, false);
                });
            // The table asks this before it toggles a prince, so the rules for protected princes
            // and for the capacity are applied ahead of the selection, not after it.
            _tabATable->setCallbackOnCardEnable(
                [this](PrinceTableView*, const TUserCard& card) { return isSelectableOnTabA(card); });
            area->addChild(_tabATable);
        }
    }
    _slideView = dynamic_cast<PrinceWarehouseSlideView*>(getObject("_slideView"));
    // Without a parameter the slide view is neither set up nor given callbacks and _currentHouseId
    // stays as it was, 0 on a new layer. The scroll methods accept that: they skip id 0 or a box
    // without a table.
    if (_sceneParameter) {
        _currentHouseId = _sceneParameter->houseId;
        reloadSort(g_configSortWarehouse, _currentHouseId);
        reloadSort(g_configSortAll, 0);
        if (_tabATable)
            _tabATable->setSelectedCardList(
                {_sceneParameter->cardBoxSelection.begin(), _sceneParameter->cardBoxSelection.end()});
        if (_slideView) {
            // The page size is handed over before initParts, and the box tables are asked for only
            // after it.
            if (area) _slideView->pageSize = area->getContentSize();
            _slideView->initParts();
            // Every tap toggles in a box, except while a move is on its way.
            for (int h = 1; h <= houses; ++h)
                if (PrinceTableView* box = _slideView->getWarehouseTableView(h))
                    box->setCallbackOnCardEnable(
                        [this](PrinceTableView*, const TUserCard&) { return !isBusy(); });
            // The old box's scroll distance is saved while its table is still untouched. Only then
            // do _currentHouseId and the parameter change, because the refresh, the restore and
            // the button updates below all work on the current box. When both ids are equal the
            // save is skipped, but the box is still refreshed.
            _slideView->setCallbackOnWillChangeHouse([this](int previous, int next) {
                if (previous != next) saveWareHouseScrollPosition(previous);
                _currentHouseId = next;
                if (_sceneParameter) _sceneParameter->houseId = next;
                refreshCurrentBox();
                restoreWareHouseScrollPosition(next);
                updateButtonActive();
                setSortButtonColorByFiltering();
            });
            _slideView->setCallbackOnChangedHouse(
                [this](int previous, int current) { updateWarehouseDisplay(previous, current); });
            _slideView->setCallbackOnClick([this](PrinceBookItem* item) { onClickedPrinceBookItem(item); });
            _slideView->setCallbackOnLongClick(
                [this](PrinceBookItem* item) { onLongClickedPrinceBookItem(item); });
            _slideView->setCallbackOnAddHouse([this] {
                if (PrinceWarehouseModule* module = PrinceWarehouseModule::findOn(this))
                    module->openWarehousePopup(PrinceWarehouseItem::DISP_TYPE_JUMP, _currentHouseId - 1);
            });
            _slideView->setCallbackOnResetSort([this] { saveWareHouseScrollPosition(_currentHouseId); });
            if (PrinceTableView* box = _slideView->getWarehouseTableView(_currentHouseId))
                box->setSelectedCardList(
                    {_sceneParameter->houseSelection.begin(), _sceneParameter->houseSelection.end()});
        }
        _currentTab = _sceneParameter->tab;
        // Comes after the callbacks are set, so that a house change caused by this scroll can
        // reach them.
        if (_slideView) _slideView->scrollToHouse(_currentHouseId);
    } else {
        _currentTab = 0;
    }
    updateTableContents();
    restoreScrollPosition();
    // A thumb just missing the small sort button still sorts.
    if (auto* sort = dynamic_cast<engine::ControlButton*>(getObject("_sortButton")))
        sort->setTouchExtendMargin(5.f);
    changeTab(_currentTab);
    setSortButtonColorByFiltering();

    if (PrinceWarehouseModule* module = PrinceWarehouseModule::findOn(this)) {
        module->setCallbackWarehouseRenamed([this] {
            setText("_warehouse_name",
                    TUserCardWarehouseDao::selectById(accountId(), _currentHouseId).houseName);
        });
        module->setCallbackWarehouseTakeOut([this] { requestWarehouseTakeOut(); });
        // Answers whether the selection fits into the box at this index, with index 0 meaning box
        // 1. With no active table there is nothing to measure, and the answer is yes.
        module->setCallbackRequestCheckCapacity([this](int index) {
            PrinceTableView* table = getActivePrinceTableView();
            return !table ||
                   PrinceWarehouseLogic::hasEmptySpace(asVector(table->selectedCardList), index + 1);
        });
        // One pick in the box list has two meanings: from tab B the selection moves from the
        // current box to another, from tab A it is put into a box from the card box. Both sides of
        // a move are passed as indexes from 0.
        module->setCallbackWarehouseReplace([this](int index) {
            if (_currentTab == 1)
                requestWarehouseMove(_currentHouseId - 1, index);
            else
                requestWarehousePutIn(index);
        });
        module->setCallbackWarehouseReload([this] {
            if (_slideView)
                _slideView->updateTableContents(_currentHouseId, g_configSortWarehouse, g_configSortDefault);
        });
        // A jump to a box makes sense only with the boxes in view, so a jump from tab A also
        // switches to tab B.
        module->setCallbackWarehouseScrollPage([this](int index) {
            if (_slideView) _slideView->scrollToHouse(index + 1);
            if (_currentTab == 0) changeTab(1);
        });
    }
}

// Null when the table of the current tab does not exist, for instance on tab B without a slide
// view or before a box is current. Callers have to check for it.
PrinceTableView* MemberReplaceLayer::getActivePrinceTableView() const {
    if (_currentTab == 0) return _tabATable;
    return _slideView ? _slideView->getWarehouseTableView(_currentHouseId) : nullptr;
}

// Fills tab A with the user's princes that have no warehouse status row; a prince kept in a box is
// left out. Does nothing until onEnter has made the table.
void MemberReplaceLayer::updateTableContents() {
    if (!_tabATable) return;
    std::list<TUserCard> cards;
    auto [begin, end] = TUserCardDao::selectAll();
    for (auto it = begin; it != end; ++it)
        if (!TUserCardWarehouseStatusDao::isById(it->second.userCardId)) cards.push_back(it->second);
    _tabATable->setCardData(cards, g_configSortAll);
    // When the saved sort leaves nothing to show, the default replaces it, in the save data as
    // well, and the cards are set again under it. The scroll distance is reset in the parameter
    // too, because onEnter and onAfterConnection call restoreScrollPosition afterwards and would
    // otherwise bring back a distance that belonged to the old list.
    if (!_tabATable->applySortAndFilterByEnabledConfig(g_configSortAll, g_configSortDefault)) {
        g_configSortAll.overwriteAndSave(g_configSortDefault);
        _tabATable->setCardData(cards, g_configSortAll);
        _tabATable->setupScrollBar(0);
        if (_sceneParameter) _sceneParameter->cardBoxScroll = _tabATable->getScrollPosition();
    }
    _tabATable->reloadData();
    char text[48];
    // Counts the princes before any filter: with 120 in the card box and a limit of 200 it shows
    // 120/200, even if the filter leaves only 10 in the table.
    std::snprintf(text, sizeof text, "%ld/%d", static_cast<long>(cards.size()),
                  TAccountDao::selectById(accountId()).cardLimit);
    setText("_member_num_all", text);
}

// Shows how full the box is and what it is called. A box number beyond the count of warehouse rows
// has no row to read a name from, so its name is made from a text and the number: with 3 rows, box
// 4 gets the made name and box 3 its stored one.
void MemberReplaceLayer::updateTabBInfo(int houseId) {
    const long kept =
        static_cast<long>(TUserCardWarehouseStatusCustomDao::selectByWarehouseId(houseId).count());
    char text[48];
    std::snprintf(text, sizeof text, "%ld/%d", kept, capacity());
    setText("_member_num_warehouse", text);
    if (static_cast<int>(TUserCardWarehouseDao::countAll()) < _currentHouseId)
        setText("_warehouse_name", PelmoraFormat::format(lang("01572"), houseId));
    else
        setText("_warehouse_name", TUserCardWarehouseDao::selectById(accountId(), houseId).houseName);
}

// Runs once the page has changed. The lit dot follows the parameter's houseId, which the
// will-change callback has already set: houseId 3 lights the dot tagged 1002. Without a parameter
// the value is 0 and no dot lights up.
void MemberReplaceLayer::updateWarehouseDisplay(int previousHouseId, int currentHouseId) {
    saveWareHouseScrollPosition(previousHouseId);
    updateTabBInfo(currentHouseId);
    if (!_houseGuideRoot) return;
    const int houses = houseCount();
    const int shown = _sceneParameter ? _sceneParameter->houseId : 0;
    for (int i = 0; i < houses; ++i) {
        auto* dot = dynamic_cast<engine::Sprite*>(_houseGuideRoot->getChildByTag(kGuideDotTag + i));
        if (dot) setImg(dot, shown == i + 1 ? "images/ui/ico_00087.png" : "images/ui/ico_00088.png");
    }
}

// Must run after each change of the selection or the tab. The clear button is only tinted, not
// disabled; a tap on it with nothing selected is dropped by its own handler.
void MemberReplaceLayer::updateButtonActive() {
    PrinceTableView* table = getActivePrinceTableView();
    if (!table) return;
    const bool any = table->getSelectionNum() > 0;
    const engine::Color3B& colour = any ? PartsBaseObj::_color3BBtnEnable : PartsBaseObj::_color3BBtnDisable;
    for (const char* name : {"_replaceButton", "_replaceButtonText", "_clearButton", "_clearButtonText"})
        setNodeColor(name, colour);
    setBtnEnable("_replaceButton", any);
}

// Compares the princes shown with all princes of the active table: if the filter hides even one,
// the sort button gets its other image. Call it after the table's filter was applied, or it shows
// the former state.
void MemberReplaceLayer::setSortButtonColorByFiltering() {
    PrinceTableView* table = getActivePrinceTableView();
    if (!table) return;
    setBtnimg("_sortButton", table->getCardCount() == table->getCardAllCount() ? "images/ui/btn_00254.png"
                                                                               : "images/ui/btn_00253.png");
}

// The button of the open tab is hidden, so only the other one can be tapped, and the frame is
// mirrored by a horizontal scale of -1 for tab A. _currentTab is set before the last two calls
// because they look up the active table through it. Selections are left alone here; the tab button
// handlers clear them.
void MemberReplaceLayer::changeTab(int tab) {
    const bool a = tab == 0;
    setNodeVisible("_buttonTabA", !a);
    setNodeVisible("_buttonTabB", a);
    setNodeScale("_frameTab", a ? -1.f : 1.f, 1.f);
    if (_tabATable) _tabATable->setVisible(a);
    if (_slideView) _slideView->setVisible(!a);
    if (_houseGuideRoot) _houseGuideRoot->setVisible(!a);
    _currentTab = tab;
    setSortButtonColorByFiltering();
    updateButtonActive();
}

void MemberReplaceLayer::saveScrollPosition() {
    if (_sceneParameter && _tabATable) _sceneParameter->cardBoxScroll = _tabATable->getScrollPosition();
    saveWareHouseScrollPosition(_currentHouseId);
}

// Slot n - 1 holds the distance of box n. Id 0 means that no box is current, and an id beyond the
// saved slots is dropped, so the vector is never written past its end.
void MemberReplaceLayer::saveWareHouseScrollPosition(int houseId) {
    if (houseId == 0 || !_slideView || !_sceneParameter) return;
    PrinceTableView* table = _slideView->getWarehouseTableView(houseId);
    if (!table || houseId > static_cast<int>(_sceneParameter->houseScrolls.size())) return;
    _sceneParameter->houseScrolls[static_cast<std::size_t>(houseId - 1)] = table->getScrollPosition();
}

void MemberReplaceLayer::restoreScrollPosition() {
    if (_tabATable) _tabATable->setupScrollBar(_sceneParameter ? _sceneParameter->cardBoxScroll : 0.f);
    restoreWareHouseScrollPosition(_currentHouseId);
}

// A box without a saved slot starts at distance 0. Call this after the contents are set, since the
// scroll bar is set up for the rows the table holds then.
void MemberReplaceLayer::restoreWareHouseScrollPosition(int houseId) {
    PrinceTableView* table = _slideView ? _slideView->getWarehouseTableView(houseId) : nullptr;
    if (!table) return;
    float distance = 0;
    if (_sceneParameter && houseId >= 1 && houseId <= static_cast<int>(_sceneParameter->houseScrolls.size()))
        distance = _sceneParameter->houseScrolls[static_cast<std::size_t>(houseId - 1)];
    table->setupScrollBar(distance);
}

// On tab A it refuses battle members, favourites, the profile prince and the current supporter.
// The capacity comes last, after the test for an already selected prince, so that a full selection
// can still be reduced: with a capacity of 50 and 50 selected, a 51st is refused while a tap on
// one of the 50 is allowed.
bool MemberReplaceLayer::isSelectableOnTabA(const TUserCard& card) const {
    // The table toggles before it reports the tap: a tap while a move is on its way must not
    // change the selection it ignores.
    if (isBusy()) return false;
    if (_currentTab == 1) return true;
    const std::int64_t id = card.userCardId;
    if (_tabATable && _tabATable->isBattleMember(static_cast<long>(id))) return false;
    if (FavoritePrinceLogic::isFavoritePrince(id)) return false;
    if (TAccountDao::selectById(accountId()).profileUserCardId == id) return false;
    if (CardSupporterLogic::isCurrentSupporterCard(id)) return false;
    if (_tabATable && _tabATable->getSelectionBadgeNo(static_cast<long>(id)) > 0) return true;
    return _tabATable && _tabATable->getSelectionNum() < capacity();
}

// Here the table has already toggled the prince, so a badge number above 0 means that this tap
// selected it. The distance is read first because the refresh below refills the box; it is then
// put back and saved, so that the final restore after reloadData returns to the same place.
void MemberReplaceLayer::onClickedPrinceBookItem(PrinceBookItem* item) {
    if (isBusy()) return;
    PrinceTableView* table = getActivePrinceTableView();
    if (!table) return;
    const float position = table->getScrollPosition();
    const bool selected =
        item && table->getSelectionBadgeNo(static_cast<long>(item->getTUserCard().userCardId)) > 0;
    play(selected ? "11001" : "11002");
    updateButtonActive();
    refreshCurrentBox();
    if (table == _tabATable) {
        table->setupScrollBar(position);
    } else if (_sceneParameter && _currentHouseId > 0 &&
               _currentHouseId <= static_cast<int>(_sceneParameter->houseScrolls.size())) {
        _sceneParameter->houseScrolls[static_cast<std::size_t>(_currentHouseId - 1)] = position;
        table->setupScrollBar(position);
    }
    saveScrollPosition();
    table->reloadData();
    restoreScrollPosition();
}

// Selections and tab are written to the parameter before the popup opens, because onEnter reads
// them from there: entering the screen again brings back the same choice.
void MemberReplaceLayer::onLongClickedPrinceBookItem(PrinceBookItem* item) {
    if (isBusy() || !item) return;
    play("11001");
    if (_sceneParameter) {
        if (_tabATable)
            _sceneParameter->cardBoxSelection.assign(_tabATable->selectedCardList.begin(),
                                                     _tabATable->selectedCardList.end());
        if (PrinceTableView* box = _slideView ? _slideView->getWarehouseTableView(_currentHouseId) : nullptr)
            _sceneParameter->houseSelection.assign(box->selectedCardList.begin(),
                                                   box->selectedCardList.end());
        _sceneParameter->tab = _currentTab;
    }
    PrinceSimpleDetailPopup* popup = createDetailPopup(item->getTUserCard());
    if (!popup) return;
    // The lock may have changed in the popup: the item and the lists show it at once. The
    // item is kept, since the lists may have dropped it by then.
    popup->callbackOnClose =
        [this, pressed = engine::RefPtr<PrinceBookItem>(item)](PrinceSimpleDetailPopup* shown) {
            play("11002");
            pressed->updateLockStatus_wemdolq();
            // The table and its distance are taken before both lists are refilled, so the user
            // stays at the same place in the list.
            PrinceTableView* table = getActivePrinceTableView();
            const float position = table ? table->getScrollPosition() : 0.f;
            refreshCurrentBox();
            updateTableContents();
            if (table) table->setupScrollBar(position);
            shown->hide(0);
        };
    addChild(popup, PrinceSimpleDetailPopup::kPopupZOrder);
}

// Opening a tab starts with an empty selection, so princes picked there on an earlier visit are
// not moved by mistake. The list is refilled first and its distance put back last.
void MemberReplaceLayer::onClickedTabAButton(engine::Ref*, unsigned int) {
    if (isBusy() || _currentTab == 0 || !_tabATable) return;
    play("11001");
    const float position = _tabATable->getScrollPosition();
    updateTableContents();
    _tabATable->clearSelection();
    _tabATable->reloadData();
    _tabATable->setupScrollBar(position);
    changeTab(0);
}

// Mirrors the tab A handler for the current box. Without a table for that box the tab still
// changes, there is just nothing to refill.
void MemberReplaceLayer::onClickedTabBButton(engine::Ref*, unsigned int) {
    if (isBusy() || _currentTab == 1) return;
    play("11001");
    if (PrinceTableView* box = _slideView ? _slideView->getWarehouseTableView(_currentHouseId) : nullptr) {
        const float position = box->getScrollPosition();
        refreshCurrentBox();
        box->clearSelection();
        box->reloadData();
        box->setupScrollBar(position);
    }
    changeTab(1);
}

void MemberReplaceLayer::onClickedAllSelectButton(engine::Ref*, unsigned int) {
    PrinceTableView* table = getActivePrinceTableView();
    if (!table) return;
    play("11001");
    const float position = table->getScrollPosition();
    table->setAllSelectedCardList();
    table->reloadData();
    table->setupScrollBar(position);
    updateButtonActive();
}

void MemberReplaceLayer::onClickedClearButton(engine::Ref*, unsigned int) {
    PrinceTableView* table = getActivePrinceTableView();
    if (!table || table->getSelectionNum() == 0 || isBusy()) return;
    play("11002");
    table->clearSelection();
    table->reloadData();
    updateButtonActive();
}

void MemberReplaceLayer::onClickedSortButton(engine::Ref*, unsigned int) {
    if (isBusy()) return;
    play("11001");
    PrinceSortPopupModule* module = PrinceSortPopupModule::findOn(this);
    if (!module) return;
    // The module gets a pointer to the static state, not to a member, together with the id whose
    // sort is being edited; 0 stands for the card box.
    if (_currentTab == 1)
        module->openSortPopup(&g_configSortWarehouse, _currentHouseId);
    else
        module->openSortPopup(&g_configSortAll, 0);
    module->setCallbackOnChanged([this](const PrinceSortPopup* popup) { return onSortChanged(popup); });
}

// First brings both lists back to their saved sorts, then tries the popup's choice on the active
// table only. The choice is saved only if it could be applied, so one that leaves no prince never
// replaces the saved sort. The return value tells the popup module which of the two happened.
bool MemberReplaceLayer::onSortChanged(const PrinceSortPopup* popup) {
    PrinceTableView* table = getActivePrinceTableView();
    if (!table) {
        setSortButtonColorByFiltering();
        saveWareHouseScrollPosition(_currentHouseId);
        return false;
    }
    reloadSort(g_configSortAll, 0);
    updateTableContents();
    refreshCurrentBox();
    updateTabBInfo(_currentHouseId);
    updateButtonActive();
    setSortButtonColorByFiltering();
    const ConfigSortPrince changed = ConfigSortPrince::createConfigSortPrinceByPrinceSortPopup(popup);
    ConfigSortPrince& target = _currentTab == 1 ? g_configSortWarehouse : g_configSortAll;
    const bool applied = table->applySortAndFilterByEnabledConfig(changed, target);
    if (applied) {
        table->reloadData();
        table->setupScrollBar(0);
        target.overwriteAndSave(changed);
    }
    setSortButtonColorByFiltering();
    saveWareHouseScrollPosition(_currentHouseId);
    return applied;
}

void MemberReplaceLayer::onClickedReplaceButton(engine::Ref*, unsigned int) {
    play("11001");
    openBoxList(PrinceWarehouseItem::DISP_TYPE_REPLACE);
}

// The busy flag goes up before the room is checked and stays up on a failed check; the button of
// the capacity popup lowers it. After true the caller owns the flag and must lower it if the
// request is not sent. The selection is copied out, so the request does not depend on the table.
bool MemberReplaceLayer::startMoveInto(int target, std::vector<TUserCard>& selection) {
    PrinceTableView* table = getActivePrinceTableView();
    if (!table || table->getSelectionNum() == 0 || isBusy()) return false;
    setIsMovePage(true);
    saveScrollPosition();
    selection = asVector(table->selectedCardList);
    if (!PrinceWarehouseLogic::hasEmptySpace(selection, target)) {
        openCapacityOverPopup();
        return false;
    }
    return true;
}

// The index comes from the box list and counts from 0: index 2 puts the selection into box 3.
void MemberReplaceLayer::requestWarehousePutIn(int index) {
    const int target = index + 1;
    std::vector<TUserCard> selection;
    if (!startMoveInto(target, selection)) return;
    ConfigWarehousePutIn* request = ConfigWarehousePutIn::getInstance();
    request->setDelegate(this);
    // A refused send (one already on its way) answers nothing: the screen must not stay busy.
    if (!request->request(TUserCardWarehouseDao::selectById(accountId(), target), selection))
        setIsMovePage(false);
}

// Both indexes count from 0: fromIndex 0 and toIndex 2 move the selection from box 1 to box 3. A
// send that is refused lowers the busy flag at once, as for the put-in.
void MemberReplaceLayer::requestWarehouseMove(int fromIndex, int toIndex) {
    const int target = toIndex + 1;
    std::vector<TUserCard> selection;
    if (!startMoveInto(target, selection)) return;
    ConfigWarehouseMove* request = ConfigWarehouseMove::getInstance();
    request->setDelegate(this);
    if (!request->request(fromIndex + 1, selection, target)) setIsMovePage(false);
}

// The way back has its own room check, against the card limit of the card box instead of a box's
// capacity, and so does not use startMoveInto.
void MemberReplaceLayer::requestWarehouseTakeOut() {
    PrinceTableView* table = getActivePrinceTableView();
    if (!table || table->getSelectionNum() == 0 || isBusy()) return;
    setIsMovePage(true);
    saveScrollPosition();
    const int blockMax = PelmoraAppConfig::getAsInt(APP_CONFIG_CARD_MATERIAL_BLOCK_MAX_COUNT, 0);
    // A set, so that several selected copies of one card ask about that card only once.
    std::set<std::int64_t> kinds;
    for (const TUserCard& c : table->selectedCardList)
        kinds.insert(c.cardId);
    bool stacks = false;
    // Looks for a card outside the warehouse of the same kind as a selected one, with
    // deckAssignType 0 and a count still below the block maximum. A single such stack is enough to
    // skip the card limit check below.
    for (const TUserCard& c : TUserCardCustomDao::selectOutOfWarehouseByCardIds({kinds.begin(), kinds.end()}))
        if (MCardDao::selectById(c.cardId).deckAssignType == 0 && c.cardCount < blockMax) stacks = true;
    const int cardBox = _tabATable ? _tabATable->getCardAllCount() : 0;
    // Without such a stack the sum decides: with a limit of 200 and 195 princes in the card box, 5
    // selected give 200 and are sent, while 6 give 201 and open the popup. The count includes
    // princes hidden by a filter.
    if (stacks || table->getSelectionNum() + cardBox <= PrinceWarehouseLogic::getCardLimit()) {
        ConfigWarehouseTakeOut* request = ConfigWarehouseTakeOut::getInstance();
        request->setDelegate(this);
        if (!request->request(TUserCardWarehouseDao::selectById(accountId(), _currentHouseId),
                              asVector(table->selectedCardList)))
            setIsMovePage(false);
        return;
    }
    openCapacityOverPopup();
}

// Shown with the busy flag still up, so the tables take no taps behind it. The button closes the
// popup, lowers the flag and opens the box list again for another choice; without that step the
// screen would stay locked.
void MemberReplaceLayer::openCapacityOverPopup() {
    viewSingleButtonPopup(lang("01571"), lang("10001"), engine::CallFunc::create([this] {
                              play("11001");
                              hidePopup(false);
                              setIsMovePage(false);
                              openBoxList(PrinceWarehouseItem::DISP_TYPE_REPLACE);
                          }),
                          kCapacityOverPopupName);
}

namespace {
// Each move answers for itself whether the server moved any prince other than asked.
bool anyMoveOf(engine::Ref* request) {
    // The reply comes in as a plain Ref, so its real type is found by casting; a request of
    // another type counts as no extra move.
    if (auto* in = dynamic_cast<ConfigWarehousePutIn*>(request)) return in->getAnyMove();
    if (auto* move = dynamic_cast<ConfigWarehouseMove*>(request)) return move->getAnyMove();
    if (auto* out = dynamic_cast<ConfigWarehouseTakeOut*>(request)) return out->getAnyMove();
    return false;
}
} // namespace

// If the server moved other princes as well, the user is told first, and the lists are rebuilt
// only when the popup's button is pressed. The busy flag stays up until then, since
// onAfterConnection is what lowers it.
void MemberReplaceLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    if (!isWarehouseMove(apiPath)) return;
    if (anyMoveOf(request)) {
        viewSingleButtonPopup(lang("01568"), lang("10001"), engine::CallFunc::create([this] {
                                  play("11001");
                                  hidePopup(false);
                                  onAfterConnection();
                              }),
                              kAnyMovePopupName);
        return;
    }
    onAfterConnection();
}

// The selections go first, as the moved princes are no longer where they were picked. Scroll
// distances are saved before the lists are rebuilt and restored after it. The busy flag is lowered
// last, so no tap reaches a half-updated screen.
void MemberReplaceLayer::onAfterConnection() {
    if (_tabATable) _tabATable->clearSelection();
    if (PrinceTableView* box = _slideView ? _slideView->getWarehouseTableView(_currentHouseId) : nullptr)
        box->clearSelection();
    saveScrollPosition();
    reloadSort(g_configSortAll, 0);
    updateTableContents();
    refreshCurrentBox();
    updateTabBInfo(_currentHouseId);
    updateButtonActive();
    setSortButtonColorByFiltering();
    restoreScrollPosition();
    setIsMovePage(false);
}

// Back is swallowed while a move is on its way, so this key cannot leave the screen before the
// reply has updated it.
void MemberReplaceLayer::keyBackClicked(engine::Event* event) {
    if (isBusy()) return;
    WarehouseSceneLayer::keyBackClicked(event);
}
