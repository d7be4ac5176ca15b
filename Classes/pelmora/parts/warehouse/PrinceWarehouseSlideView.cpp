/*
 * Shows one page per box, each with a card list and an overlay for a box that is empty or not yet
 * owned. initParts builds the pages, and updateTableContents fills one list from the stored cards
 * and refreshes its overlay. Box ids start at 1 while pages and the three per-box vectors start at
 * 0, so the code shifts by one wherever the two meet. A page change arrives in two callbacks:
 * onPageIndexChanged records the box being left, and onPageTurned uses that record and frees the
 * arrows.
 */
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseSlideView.h"

#include <cmath>
#include <list>

#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/card/TUserCardCustomDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseStatusDao.h"
#include "Classes/pelmora/logic/PrinceWarehouseLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/SwipeLeft.h"
#include "Classes/pelmora/parts/prince/PrinceTableView.h"
#include "Classes/pelmora/parts/prince/story/PrinceBookItem.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/LayoutWidget.h"

namespace {
constexpr const char* kMemberSource = "Classes/pelmora/parts/warehouse/PrinceWarehouseSlideView";
} // namespace

// ---- the page view

PrinceWarehouseImprovedPageView* PrinceWarehouseImprovedPageView::create() {
    auto* view = new PrinceWarehouseImprovedPageView();
    // Until autorelease is called nothing else owns the view, so a failed init has to delete it
    // here.
    if (!view->init()) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

// Each touch begins undecided, and its start point is the origin for the distances in
// handleMoveLogic. _verticalLock needs no reset, because it is only read once _decided is true and
// the first decision always writes it.
bool PrinceWarehouseImprovedPageView::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    _decided = false;
    _touchStart = touch ? touch->getLocation() : engine::Vec2();
    return ImprovedPageView::onTouchBegan(touch, event);
}

// The first move beyond 10 on either axis fixes the direction until the next touch. An offset of
// (4, 8) is still open, (3, 12) locks to vertical, and a later (50, 12) of that same touch is then
// ignored. Equal distances such as (12, 12) count as horizontal. In a horizontal touch, a sample
// that is steeper than wide is skipped without changing the lock.
void PrinceWarehouseImprovedPageView::handleMoveLogic(engine::Touch* touch) {
    if (!touch) return;
    const engine::Vec2 at = touch->getLocation();
    const float dx = std::fabs(at.x - _touchStart.x);
    const float dy = std::fabs(at.y - _touchStart.y);
    if (!(dx > 10 || dy > 10)) return; // undecided
    if (dx < dy) {
        if (!_decided) _verticalLock = true;
    } else if (!(_decided && _verticalLock)) {
        if (!_decided) _verticalLock = false;
        // The tracker learns the flick; the pages stay until the release.
        const float before = touchScroller.currentValue;
        touchScroller.handleTouchMoved(at);
        if (getDirection() == Direction::HORIZONTAL) {
            // Left is judged by the finger against its start, right by whether the tracked value
            // grew in this step. When neither holds, the last direction stands.
            if (at.x - _touchStart.x < 0)
                _touchMoveDirection = TouchDirection::LEFT;
            else if (touchScroller.currentValue > before)
                _touchMoveDirection = TouchDirection::RIGHT;
        }
    }
    _decided = true;
}

// ---- the overlay

PrinceWarehouseSlideViewDispInfo* PrinceWarehouseSlideViewDispInfo::create() {
    return engine::createAutoreleased<PrinceWarehouseSlideViewDispInfo>();
}

PrinceWarehouseSlideViewDispInfo* PrinceWarehouseSlideViewDispInfo::createFromFile() {
    // Null when loading fails or the root is of another class; initParts then leaves the slot of
    // that box empty.
    return dynamic_cast<PrinceWarehouseSlideViewDispInfo*>(PartsBase::loadUI(kLayout));
}

PrinceWarehouseSlideViewDispInfo::~PrinceWarehouseSlideViewDispInfo() = default;

bool PrinceWarehouseSlideViewDispInfo::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                                 engine::Node* node) {
    if (target != this) return false;
    return assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

// The contract is a function-local static, built on the first call and kept to the end of the
// program, so the returned pointer stays valid. Its names are the strings that onEnter and
// setDispInfo look up, and a rename has to reach both places and the layout.
static const layoutmembers::Contract* membersOfPrinceWarehouseSlideViewDispInfo() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("_addHouseNode", engine::Node),
        LAYOUT_MEMBER("node_empty", engine::Node),
        LAYOUT_MEMBER("_addButton", engine::ControlButton),
    };
    static const layoutmembers::Contract kContract(kMemberSource, kMembers, false);
    return &kContract;
}
[[maybe_unused]] const bool kPrinceWarehouseSlideViewDispInfoRegistered =
    registerMemberContract<PrinceWarehouseSlideViewDispInfo>(&membersOfPrinceWarehouseSlideViewDispInfo);

engine::SEL_CCControlHandler
PrinceWarehouseSlideViewDispInfo::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    static constexpr handlertable::Button<PrinceWarehouseSlideViewDispInfo> kButtons[] = {
        {"onClickedAddButton", &PrinceWarehouseSlideViewDispInfo::onClickedAddButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void PrinceWarehouseSlideViewDispInfo::onEnter() {
    PartsBase::onEnter();
    auto* button = getObjectAs<engine::ControlButton>("_addButton");
    if (!button) return;
    // The button hears the touch through the overlay, so a swipe over it still turns the page.
    button->setTouchEnabled(false);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this, button](engine::Touch* t, engine::Event* e) {
        // A touch the button refuses is not followed at all, so _touchStart and _moved describe
        // only touches that began on the button.
        if (!button->onTouchBegan(t, e)) return false;
        _touchStart = t->getLocation();
        _moved = false;
        return true;
    };
    listener->onTouchMoved = [this, button](engine::Touch* t, engine::Event* e) {
        button->onTouchMoved(t, e);
        const engine::Vec2 at = t->getLocation();
        // Beyond 6 on either axis the touch no longer counts as a tap, and moving back does not
        // undo that. The limit lies below the 10 of the page view, so a drag loses its click
        // before it can be taken as a page swipe.
        if (std::fabs(at.x - _touchStart.x) > 6 || std::fabs(at.y - _touchStart.y) > 6) _moved = true;
    };
    // _moved is left untouched here, because the button may run onClickedAddButton from within
    // this call and that handler still reads it.
    listener->onTouchEnded = [button](engine::Touch* t, engine::Event* e) { button->onTouchEnded(t, e); };
    listener->onTouchCancelled = [button](engine::Touch* t, engine::Event* e) {
        button->onTouchCancelled(t, e);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void PrinceWarehouseSlideViewDispInfo::onExit() {
    getEventDispatcher()->removeEventListenersForTarget(this);
    PartsBase::onExit();
}

// The add node shows exactly when the box does not exist. The two flags are applied independently,
// and updateDispInfo sees to it that a missing box is not reported as empty as well.
void PrinceWarehouseSlideViewDispInfo::setDispInfo(bool exists, bool empty) {
    setNodeVisible("_addHouseNode", !exists);
    setNodeVisible("node_empty", empty);
}

void PrinceWarehouseSlideViewDispInfo::onClickedAddButton(engine::Ref*, unsigned int) {
    if (_onAddHouse && !_moved) _onAddHouse();
}

// ---- the slide view

namespace {
int pageCount() {
    return PelmoraAppConfig::getWarehouseHouseCount();
}
} // namespace

PrinceWarehouseSlideView* PrinceWarehouseSlideView::create() {
    return engine::createAutoreleased<PrinceWarehouseSlideView>();
}

// The vectors get their size once, from the configured box count, and initParts makes its pages by
// that size. Until then the slots for tables and overlays are null, which the lookups pass on to
// their callers.
PrinceWarehouseSlideView::PrinceWarehouseSlideView() {
    const std::size_t n = static_cast<std::size_t>(pageCount());
    _tables.assign(n, nullptr);
    _scrollPositions.assign(n, 0.f);
    _dispInfos.assign(n, nullptr);
}

PrinceWarehouseSlideView::~PrinceWarehouseSlideView() = default;

bool PrinceWarehouseSlideView::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                         engine::Node* node) {
    if (target != this) return false;
    return assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

static const layoutmembers::Contract* membersOfPrinceWarehouseSlideView() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("_scrollNode", engine::Node),
        LAYOUT_MEMBER("_ccbLeftSwipe", SwipeLeft),
        LAYOUT_MEMBER("_ccbRightSwipe", SwipeRight),
    };
    static const layoutmembers::Contract kContract(kMemberSource, kMembers, true);
    return &kContract;
}
[[maybe_unused]] const bool kPrinceWarehouseSlideViewRegistered =
    registerMemberContract<PrinceWarehouseSlideView>(&membersOfPrinceWarehouseSlideView);

void PrinceWarehouseSlideView::onEnter() {
    PartsBase::onEnter();
    // Builds the tap handler for a step of -1 or 1. The flag it lowers stays down until
    // onPageTurned raises it, so further arrow taps during a turn do nothing.
    auto arrow = [this](int step) {
        return [this, step](SwipeLeft*) {
            if (!_layerTouchEnable || !_pageView) return;
            // A page past either end never turns, so no turn event would free the arrows again:
            // such a tap (an arrow still shown before the first page is reported) is dropped.
            const ssize_t target = _pageView->getCurPageIndex() + step;
            if (target < 0 || target >= static_cast<ssize_t>(_pageView->getPages().size())) return;
            _layerTouchEnable = false;
            _pageView->scrollToPage(target);
        };
    };
    // A layout without an arrow would crash on its null node here.
    if (auto* left = getObjectAs<SwipeLeft>("_ccbLeftSwipe")) left->callback = arrow(-1);
    if (auto* right = getObjectAs<SwipeRight>("_ccbRightSwipe")) right->callback = arrow(1);
}

// Has to run after the layout has supplied "_scrollNode" and after pageSize has its final value,
// since the scroll node, pages, lists and overlays are all measured by it. A second call does
// nothing once the page view exists.
void PrinceWarehouseSlideView::initParts() {
    engine::Node* scrollNode = getObject("_scrollNode");
    // Without "_scrollNode" the pages would be laid on a null node and crash.
    if (_pageView || !scrollNode) return;
    _pageView = PrinceWarehouseImprovedPageView::create();
    if (!_pageView) return;
    // The width stays that of the layout; only the height is taken from pageSize.
    scrollNode->setContentSize(engine::Size(scrollNode->getContentSize().width, pageSize.height));
    _pageView->setContentSize(scrollNode->getContentSize());
    _pageView->addEventListener([this](engine::Ref*, engine::PageView::EventType) { onPageTurned(); });
    _pageView->pageChangedCallback = [this](std::int64_t, int) { onPageIndexChanged(); };
    _pageView->setTag(kPageViewTag);
    scrollNode->addChild(_pageView);
    for (std::size_t i = 0; i < _tables.size(); ++i) {
        // Page i is box i + 1 for the arrows, scrollToHouse and the page events: a box whose
        // list cannot be made still gets its page, or every later box would sit one early.
        engine::Layout* page = engine::Layout::create();
        if (!page) {
            engine::log(engine::LogLevel::Error, "PrinceWarehouseSlideView: no page for box %zu on", i + 1);
            break;
        }
        page->setContentSize(pageSize);
        _pageView->addPage(page);
        if (PrinceTableView* table = PrinceTableView::create(pageSize)) {
            table->setCallbackOnClick([this](PrinceBookItem* item) {
                if (_onClick) _onClick(item);
            });
            table->setCallbackOnLongClick([this](PrinceBookItem* item) {
                if (_onLongClick) _onLongClick(item);
            });
            table->setCallbackOnDisplayItem(
                [this](PrinceTableView* t, PrinceBookItem* item, const TUserCard& card) {
                    showItemStatus(t, item, card, _pageView, true);
                });
            table->setPositionY(0);
            table->setTag(kTableTag);
            page->addChild(table);
            _tables[i] = table;
        } else {
            engine::log(engine::LogLevel::Error, "PrinceWarehouseSlideView: no list for box %zu", i + 1);
        }
        PrinceWarehouseSlideViewDispInfo* info = PrinceWarehouseSlideViewDispInfo::createFromFile();
        // A page without an overlay still works as a list; updateDispInfo finds the null slot and
        // returns.
        if (!info) continue;
        info->setContentSize(pageSize);
        info->setCallbackOnAddHouse([this] {
            if (_onAddHouse) _onAddHouse();
        });
        // Order 1 puts the overlay above the list, which was added with the default order 0.
        page->addChild(info, 1);
        _dispInfos[i] = info;
    }
}

// Box 1 is slot 0. The result is null for an id that isHouse rejects and also for a box whose list
// could not be made, so callers must test it.
PrinceTableView* PrinceWarehouseSlideView::getWarehouseTableView(int houseId) const {
    return isHouse(houseId) ? _tables[static_cast<std::size_t>(houseId - 1)] : nullptr;
}

PrinceWarehouseSlideViewDispInfo* PrinceWarehouseSlideView::getDispInfo(int houseId) const {
    return isHouse(houseId) ? _dispInfos[static_cast<std::size_t>(houseId - 1)] : nullptr;
}

// sortConfig is the caller's own object and may come back changed, while fallbackConfig is a copy.
// A box without a list is only logged, and its overlay is not refreshed either.
void PrinceWarehouseSlideView::updateTableContents(int houseId, ConfigSortPrince& sortConfig,
                                                   ConfigSortPrince fallbackConfig) {
    PrinceTableView* table = getWarehouseTableView(houseId);
    if (!table) {
        engine::log(engine::LogLevel::Error, "PrinceWarehouseSlideView: no box %d", houseId);
        return;
    }
    std::list<TUserCard> cards;
    auto [begin, end] = TUserCardWarehouseStatusDao::selectAll();
    for (auto it = begin; it != end; ++it) {
        if (it->second.houseId != houseId) continue;
        const TUserCard& card = TUserCardDao::selectById(it->second.userCardId);
        // The id is compared again after the lookup, so a status row for which no matching card
        // comes back adds nothing to the list.
        if (card.userCardId == it->second.userCardId) cards.push_back(card);
    }
    table->setCardData(cards, sortConfig);
    // When the wanted settings cannot be applied, the fallback replaces them and is saved. The
    // cards are then handed over again under the new settings and the list goes back to position 0
    // before the opener is told, so that it can update its own display.
    if (!table->applySortAndFilterByEnabledConfig(sortConfig, fallbackConfig)) {
        sortConfig.overwriteAndSave(fallbackConfig);
        table->setCardData(cards, sortConfig);
        table->setupScrollBar(0);
        if (_onResetSort) _onResetSort();
    }
    table->reloadData();
    updateDispInfo(houseId);
}

void PrinceWarehouseSlideView::updateDispInfo(int houseId) {
    PrinceWarehouseSlideViewDispInfo* info = getDispInfo(houseId);
    if (!info) return;
    const bool exists = TUserCardWarehouseDao::isById(PlatformUtils::getAccountId<long>(), houseId);
    // Only an owned box can be empty. For a box not yet owned the count is not even queried, and
    // the overlay shows the add node alone.
    const bool empty = exists && TUserCardWarehouseStatusCustomDao::selectByWarehouseId(houseId).count() == 0;
    info->setDispInfo(exists, empty);
}

void PrinceWarehouseSlideView::scrollToHouse(int houseId) {
    if (!_pageView || !isHouse(houseId)) return;
    _pageView->scrollToPage(houseId - 1);
}

void PrinceWarehouseSlideView::updateCurrentHouseId() {
    if (!_pageView) return;
    const int page = static_cast<int>(_pageView->getCurPageIndex());
    // Turns the page index into a box id, so page 0 is box 1. _previousHouseId is left alone,
    // which lets both page callbacks use this method.
    if (_currentHouseId - 1 != page) _currentHouseId = page + 1;
}

// With 5 pages, page 0 hides the left arrow and page 4 the right one; a single page hides both.
// The size is made signed before 1 is taken off, so an empty view gives -1 and not a huge number.
// If either arrow is missing, neither is changed.
void PrinceWarehouseSlideView::setArrowBtn() {
    auto* left = getObjectAs<SwipeLeft>("_ccbLeftSwipe");
    auto* right = getObjectAs<SwipeRight>("_ccbRightSwipe");
    if (!left || !right || !_pageView) return;
    const auto page = _pageView->getCurPageIndex();
    left->setVisible(page > 0);
    right->setVisible(page < static_cast<ssize_t>(_pageView->getPages().size()) - 1);
}

// Positions are kept per box and start at 0. A box without a list saves nothing, and
// restoreScrollPosition passes over it in the same way.
void PrinceWarehouseSlideView::saveScrollPosition(int houseId) {
    if (PrinceTableView* table = getWarehouseTableView(houseId))
        _scrollPositions[static_cast<std::size_t>(houseId - 1)] = table->getScrollPosition();
}

void PrinceWarehouseSlideView::restoreScrollPosition(int houseId) {
    if (PrinceTableView* table = getWarehouseTableView(houseId))
        table->setupScrollBar(_scrollPositions[static_cast<std::size_t>(houseId - 1)]);
}

void PrinceWarehouseSlideView::onPageIndexChanged() {
    // The old id must be copied before updateCurrentHouseId overwrites it. Going from box 2 to box
    // 3 leaves 2 as previous and 3 as current, and the opener is told (2, 3).
    _previousHouseId = _currentHouseId;
    updateCurrentHouseId();
    setArrowBtn();
    if (_onWillChangeHouse && _pageView)
        _onWillChangeHouse(_previousHouseId, static_cast<int>(_pageView->getCurPageIndex()) + 1);
}

void PrinceWarehouseSlideView::onPageTurned() {
    updateCurrentHouseId();
    setArrowBtn();
    _layerTouchEnable = true;
    // An id of 0 means that no box was shown before, as ids start at 1. If the page comes to rest
    // on the box it left, the selection there is kept; otherwise it is cleared before the opener
    // hears of the change.
    if (_previousHouseId != 0 && _previousHouseId != _currentHouseId)
        if (PrinceTableView* table = getWarehouseTableView(_previousHouseId)) table->clearSelection();
    if (_onChangedHouse) _onChangedHouse(_previousHouseId, _currentHouseId);
}

// Runs for an item the list displays and passes on its current state. A badge number above 0 marks
// a selected card. The comparison with the capacity turns true at the limit itself: with room for
// 30, it is false at 29 selected cards and true at 30.
void PrinceWarehouseSlideView::showItemStatus(PrinceTableView* table, PrinceBookItem* item,
                                              const TUserCard& card, ImprovedPageView* pageView,
                                              bool inPageView) {
    if (!table || !item) return;
    const long id = static_cast<long>(card.userCardId);
    const int badge = table->getSelectionBadgeNo(id);
    item->setBadgeIconFlg(badge > 0);
    item->setWarehouseStatus(id, card.protectionExists == CARD_PROTECTION_LOCKED, table->isBattleMember(id),
                             badge, table->getSelectionNum() >= PrinceWarehouseLogic::getWarehouseCapacity(),
                             pageView, inPageView);
}
