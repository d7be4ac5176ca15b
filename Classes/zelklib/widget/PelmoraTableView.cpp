/*
 * Extends the engine's table view with callback-driven data, rows that slide in and out, and a
 * horizontal form that can fill from either side. A table is created by initialising it, attaching
 * the data source and only then laying it out, since the layout asks the source for cell counts
 * and sizes. Scrolling the horizontal table recomputes the visible index range, recycles cells
 * outside it and loads those that are lacking. The slides work on the cells in use at that moment
 * and move the first child of each cell, leaving the cell itself in place.
 */
#include "Classes/zelklib/widget/PelmoraTableView.h"

#include <algorithm>

#include "Classes/zelklib/layer/CoreCCBNode.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/scene/Director.h"

namespace {

constexpr float kMoveTime = 0.2f;
// Delay per step of cell index, so neighbouring rows start one after another.
constexpr float kSlideInStagger = 0.02f;
constexpr float kSlideOutStagger = 0.017f;

} // namespace

using engine::Node;
using engine::TableViewCell;

// --- data source and delegate ---

engine::Size PelmoraTableViewDataSource::tableCellSizeForIndex(engine::TableView* table, ssize_t idx) {
    // Each data source callback is optional. Without them the table has no cells, sizes are zero
    // and a cell request gives null.
    return cellSizeCallback ? cellSizeCallback(table, idx) : engine::Size::ZERO;
}

TableViewCell* PelmoraTableViewDataSource::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    return cellAtIndexCallback ? cellAtIndexCallback(table, idx) : nullptr;
}

ssize_t PelmoraTableViewDataSource::numberOfCellsInTableView(engine::TableView* table) {
    return cellCountCallback ? cellCountCallback(table) : 0;
}

// The delegate callbacks are optional too; an event without one is dropped.
void PelmoraTableViewDelegate::scrollViewDidScroll(engine::ScrollView* view) {
    if (callbackOnDidScroll) callbackOnDidScroll(view);
}
void PelmoraTableViewDelegate::scrollViewDidZoom(engine::ScrollView* view) {
    if (callbackOnDidZoom) callbackOnDidZoom(view);
}
void PelmoraTableViewDelegate::tableCellTouched(engine::TableView* table, TableViewCell* cell) {
    if (callbackOnTouched) callbackOnTouched(table, cell);
}
void PelmoraTableViewDelegate::tableCellHighlight(engine::TableView* table, TableViewCell* cell) {
    if (callbackOnHighlight) callbackOnHighlight(table, cell);
}
void PelmoraTableViewDelegate::tableCellUnhighlight(engine::TableView* table, TableViewCell* cell) {
    if (callbackOnUnhilight) callbackOnUnhilight(table, cell);
}
void PelmoraTableViewDelegate::tableCellWillRecycle(engine::TableView* table, TableViewCell* cell) {
    if (callbackOnWillRecycle) callbackOnWillRecycle(table, cell);
}

// --- vertical ---

namespace {
// Shared by both table classes. The source is attached after the init, so an init must not count
// on having one. A table whose init failed is not yet in the autorelease pool and is deleted
// directly.
template <class T>
T* makeTable(engine::TableViewDataSource* dataSource, const engine::Size& viewSize, Node* container) {
    auto* table = new T();
    if (!table->initWithViewSize(viewSize, container)) {
        delete table;
        return nullptr;
    }
    table->autorelease();
    table->setDataSource(dataSource);
    return table;
}
} // namespace

template <class T>
T* PelmoraTableView::make(engine::TableViewDataSource* dataSource, const engine::Size& viewSize,
                          Node* container) {
    T* table = makeTable<T>(dataSource, viewSize, container);
    // Runs after the source is set, because the layout reads the cells from it.
    if (table) table->finishLayout(dataSource);
    return table;
}

void PelmoraTableView::finishLayout(engine::TableViewDataSource*) {
    // The positions come first, as the content size is derived from them.
    _updateCellPositions();
    _updateContentSize();
}

PelmoraTableView* PelmoraTableView::create(engine::TableViewDataSource* dataSource,
                                           const engine::Size& viewSize, Node* container) {
    return make<PelmoraTableView>(dataSource, viewSize, container);
}

PelmoraTableView* PelmoraTableView::create(engine::TableViewDataSource* dataSource,
                                           const engine::Size& viewSize) {
    return create(dataSource, viewSize, nullptr);
}

PelmoraTableView* PelmoraTableView::create() {
    // Gives a table without source or size; the caller sets both and then reloads, as the layout
    // step has already run with nothing to show.
    return create(nullptr, engine::Size::ZERO, nullptr);
}

PelmoraTableView::~PelmoraTableView() {
    // The listener's handlers hold a plain pointer to this table, and a fixed-priority listener is
    // not tied to a node, so it has to be removed here or the dispatcher would call a destroyed
    // table.
    if (priorityTouchListener) {
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(priorityTouchListener);
        priorityTouchListener = nullptr;
    }
}

bool PelmoraTableView::initWithViewSize(const engine::Size& viewSize, Node* container) {
    // Calls the scroll view's init directly, so the table's own starting state is set up by the
    // lines that follow.
    if (!ScrollView::initWithViewSize(viewSize, container)) return false;
    _indices.clear();
    _vordering = VerticalFillOrder::BOTTOM_UP;
    setDirection(Direction::VERTICAL);
    // The table is its own scroll delegate, which is how scroll events reach it to update the
    // cells. A delegate set by the user is held separately.
    ScrollView::setDelegate(this);
    return true;
}

// The start lies beyond the right edge and the rest position centres the row. For a width of 600
// the start is 900; a row placed by its centre rests at 300, and a 500 wide row placed by its left
// edge rests at 300 - 250 = 50. Other origins give 0 for both.
void PelmoraTableView::slideCoordinates(int origin, float extent, float nodeExtent, float& start,
                                        float& rest) {
    if (origin == kCellOriginCenter) {
        start = 1.5f * extent;
        rest = 0.5f * extent;
    } else if (origin == kCellOriginLeft) {
        start = 1.5f * extent;
        rest = 0.5f * extent - nodeExtent / 2;
    } else {
        start = rest = 0;
    }
}

void PelmoraTableView::showListItem() {
    if (_cellsUsed.empty()) return;
    // The lowest index is searched for, as the cells in use need not be in order. It is the base
    // for the delays: rows 5, 6 and 7 wait 0, 0.02 and 0.04 s, so the top index starts last.
    ssize_t first = _cellsUsed.front()->getIdx();
    for (TableViewCell* cell : _cellsUsed)
        first = std::min(first, cell->getIdx());
    for (TableViewCell* cell : _cellsUsed) {
        if (cell->getChildren().empty()) continue;
        Node* row = cell->getChildren().front();
        float start = 0, rest = 0;
        slideCoordinates(cellOriginType, getContentSize().width, row->getContentSize().width, start, rest);
        const float y = row->getPosition().y;
        // The row may have been hidden before; it is shown and moved to its start position in the
        // same step, so it does not flash up at its old place.
        row->setVisible(true);
        row->setPosition(engine::Vec2(start, y));
        listItemMoving = true;
        row->runAction(engine::Sequence::create(
            engine::DelayTime::create(kSlideInStagger * static_cast<float>(cell->getIdx() - first)),
            engine::EaseQuadraticActionOut::create(engine::MoveTo::create(kMoveTime, engine::Vec2(rest, y))),
            engine::CallFunc::create([this] { listItemMoving = false; })));
    }
}

// The reverse of showListItem, with the highest index leaving first: rows 5, 6 and 7 wait 0.034,
// 0.017 and 0 s. The rows end up at the start position and stay visible there.
void PelmoraTableView::hideListItem() {
    if (_cellsUsed.empty()) return;
    ssize_t last = _cellsUsed.front()->getIdx();
    for (TableViewCell* cell : _cellsUsed)
        last = std::max(last, cell->getIdx());
    for (TableViewCell* cell : _cellsUsed) {
        if (cell->getChildren().empty()) continue;
        Node* row = cell->getChildren().front();
        float start = 0, rest = 0;
        slideCoordinates(cellOriginType, getContentSize().width, row->getContentSize().width, start, rest);
        const float y = row->getPosition().y;
        // The slide begins at the rest position whatever the row's x was before.
        row->setPosition(engine::Vec2(rest, y));
        listItemMoving = true;
        row->runAction(engine::Sequence::create(
            engine::DelayTime::create(kSlideOutStagger * static_cast<float>(last - cell->getIdx())),
            engine::EaseQuadraticActionIn::create(engine::MoveTo::create(kMoveTime, engine::Vec2(start, y))),
            engine::CallFunc::create([this] { listItemMoving = false; })));
    }
}

void PelmoraTableView::setListItemVisible(bool visible) {
    // Only cells in use are changed; a cell loaded later keeps the visibility it was given.
    for (TableViewCell* cell : _cellsUsed) {
        // The row's part: its first child that is a UI part; other layout nodes stay.
        for (Node* child : cell->getChildren()) {
            auto* node = dynamic_cast<CoreCCBNode*>(child);
            if (node && node->isPartsBase()) {
                child->setVisible(visible);
                break;
            }
        }
    }
}

// Distance scrolled down from the top. With a content height of 1000 and a view of 400, the offset
// is -600 at the top, giving 0, and 0 at the bottom, giving 600.
float PelmoraTableView::getScrollPosition() const {
    return getContentSize().height - getViewSize().height + getContentOffset().y;
}

// Lists the cells loaded at present, not one for each row of the data.
std::vector<TableViewCell*> PelmoraTableView::getCellList() {
    std::vector<TableViewCell*> cells;
    for (ssize_t idx : _indices)
        cells.push_back(cellAtIndex(idx));
    return cells;
}

// Adds a listener at a fixed priority that forwards to the table's own touch handlers. Calling it
// again replaces the earlier listener, so a touch is not handled twice through this route.
void PelmoraTableView::setTouchPriority(int priority) {
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    if (priorityTouchListener) dispatcher->removeEventListener(priorityTouchListener);
    priorityTouchListener = engine::EventListenerTouchOneByOne::create();
    // A touch accepted by onTouchBegan is not passed on to listeners that come later.
    priorityTouchListener->setSwallowTouches(true);
    priorityTouchListener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) {
        return onTouchBegan(t, e);
    };
    priorityTouchListener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    priorityTouchListener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    priorityTouchListener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) {
        onTouchCancelled(t, e);
    };
    dispatcher->addEventListenerWithFixedPriority(priorityTouchListener, priority);
}

// --- horizontal ---

PelmoraHorizontalTableView* PelmoraHorizontalTableView::create(engine::TableViewDataSource* dataSource,
                                                               const engine::Size& viewSize,
                                                               Node* container) {
    return make<PelmoraHorizontalTableView>(dataSource, viewSize, container);
}

PelmoraHorizontalTableView* PelmoraHorizontalTableView::create(engine::TableViewDataSource* dataSource,
                                                               const engine::Size& viewSize) {
    return create(dataSource, viewSize, nullptr);
}

PelmoraHorizontalTableView* PelmoraHorizontalTableView::create() {
    return create(nullptr, engine::Size::ZERO, nullptr);
}

bool PelmoraHorizontalTableView::initWithViewSize(const engine::Size& viewSize, Node* container) {
    if (!PelmoraTableView::initWithViewSize(viewSize, container)) return false;
    horizontalFillOrder = kFillFromLeft;
    // Has to follow the base init, which sets the direction to vertical.
    setDirection(Direction::HORIZONTAL);
    return true;
}

void PelmoraHorizontalTableView::setHorizontalFillOrder(int order) {
    if (order == horizontalFillOrder) return;
    horizontalFillOrder = static_cast<HorizontalFillOrder>(order);
    // Cells already placed need a reload to move to their new side; an empty table picks up the
    // order when it loads.
    if (!_cellsUsed.empty()) reloadData();
}

// Filling from the right mirrors the plain offset and subtracts the cell's width to get its left
// edge: in content 1000 wide, a first cell of width 100 goes to 1000 - 0 - 100 = 900.
engine::Vec2 PelmoraHorizontalTableView::_offsetFromIndex(ssize_t index) {
    engine::Vec2 offset = _plainOffsetFromIndex(index);
    if (horizontalFillOrder == kFillFromRight) {
        const float width = _dataSource ? _dataSource->tableCellSizeForIndex(this, index).width : 0.f;
        offset.x = getContainer()->getContentSize().width - offset.x - width;
    }
    return offset;
}

// The inverse of _offsetFromIndex. A point is mirrored without a cell width: 950 in content 1000
// wide becomes 50, inside the first cell. A result below 0 is raised to 0, and one past the last
// cell becomes INVALID_INDEX.
ssize_t PelmoraHorizontalTableView::_indexFromOffset(engine::Vec2 offset) {
    if (horizontalFillOrder == kFillFromRight) offset.x = getContainer()->getContentSize().width - offset.x;
    ssize_t idx = _plainIndexFromOffset(offset);
    if (idx != TableViewCell::INVALID_INDEX) {
        idx = std::max<ssize_t>(idx, 0);
        if (idx >= _cellCount()) idx = TableViewCell::INVALID_INDEX;
    }
    return idx;
}

void PelmoraHorizontalTableView::scrollViewDidScroll(engine::ScrollView*) {
    const ssize_t n = _cellCount();
    if (n == 0) return;
    // The recycling loops below look only at the front and back of the list, so it must be sorted
    // by index first.
    if (_isUsedCellsDirty) _sortUsedCells();
    if (_tableViewDelegate) _tableViewDelegate->scrollViewDidScroll(this);
    const float sx = getContainer()->getScaleX(), sy = getContainer()->getScaleY();
    // A container scaled to nothing: the offsets below would divide by 0 and give no cells.
    if (sx == 0.f || sy == 0.f) return;
    // The negated offset is the left edge of the visible part in container units; dividing the
    // view size by the scale gives its extent in the same units. An offset of -320 with a view of
    // 400 at scale 1 shows 320 to 720, so cells 100 wide give indices 3 to 7.
    engine::Vec2 offset = -getContentOffset();
    const bool fromRight = horizontalFillOrder == kFillFromRight;
    // When filling from the right, the lowest index is at the right edge, so that edge is looked
    // up first. In content 1000 wide, 720 mirrors to 280 and 320 to 680, giving indices 2 to 6.
    if (fromRight) offset.x += getViewSize().width / sx;
    ssize_t first = _indexFromOffset(offset);
    // An invalid index means the point lies past the last cell, so the range is cut off there.
    if (first == TableViewCell::INVALID_INDEX) first = n - 1;
    if (fromRight)
        offset.x -= getViewSize().width / sx;
    else
        offset.x += getViewSize().width / sx;
    offset.y += getViewSize().height / sy;
    ssize_t last = _indexFromOffset(offset);
    if (last == TableViewCell::INVALID_INDEX) last = n - 1;

    // These loops end because moving a cell out of sight takes it off the used list.
    while (!_cellsUsed.empty() && _cellsUsed.front()->getIdx() < first)
        _moveCellOutOfSight(_cellsUsed.front());
    if (!_cellsUsed.empty()) {
        while (!_cellsUsed.empty() && _cellsUsed.back()->getIdx() > last &&
               _cellsUsed.back()->getIdx() <= n - 1)
            _moveCellOutOfSight(_cellsUsed.back());
    }
    // Cells that are already loaded stay as they are; only the lacking indices are filled.
    for (ssize_t i = first; i <= last; ++i)
        if (_indices.find(i) == _indices.end()) updateCellAtIndex(i);
}

namespace {
// The horizontal slides run on the y axis and leave the moving flag alone.
void slideRows(std::vector<TableViewCell*>& cells, int origin, float extent, bool in) {
    if (cells.empty()) return;
    // Both ends are needed: the slide in counts its delays from the lowest index, the slide out
    // from the highest.
    ssize_t first = cells.front()->getIdx(), last = first;
    for (TableViewCell* c : cells) {
        first = std::min(first, c->getIdx());
        last = std::max(last, c->getIdx());
    }
    for (TableViewCell* cell : cells) {
        if (cell->getChildren().empty()) continue;
        Node* row = cell->getChildren().front();
        const float nodeExtent = row->getContentSize().height;
        float start = 0, rest = 0;
        // The start lies above the visible area. For a height of 200 it is 300; a row placed by
        // its centre rests at 100, and an 80 high row placed by its bottom rests at 100 - 40 = 60.
        // Other origins leave both at 0.
        if (origin == PelmoraHorizontalTableView::kHorizontalOriginCenter) {
            start = 1.5f * extent;
            rest = 0.5f * extent;
        } else if (origin == PelmoraHorizontalTableView::kHorizontalOriginBottom) {
            start = 1.5f * extent;
            rest = 0.5f * extent - nodeExtent / 2;
        }
        const float x = row->getPosition().x;
        if (in) {
            row->setVisible(true);
            row->setPosition(engine::Vec2(x, start));
            row->runAction(engine::Sequence::create(
                engine::DelayTime::create(kSlideInStagger * static_cast<float>(cell->getIdx() - first)),
                engine::EaseQuadraticActionOut::create(
                    engine::MoveTo::create(kMoveTime, engine::Vec2(x, rest)))));
        } else {
            // Starts from the rest position and keeps x, so only the height changes.
            row->setPosition(engine::Vec2(x, rest));
            row->runAction(engine::Sequence::create(
                engine::DelayTime::create(kSlideOutStagger * static_cast<float>(last - cell->getIdx())),
                engine::EaseQuadraticActionIn::create(
                    engine::MoveTo::create(kMoveTime, engine::Vec2(x, start)))));
        }
    }
}
} // namespace

// Passes the content height as the extent, where the vertical table uses the content width.
void PelmoraHorizontalTableView::showListItem() {
    slideRows(_cellsUsed, horizontalCellOriginType, getContentSize().height, true);
}

void PelmoraHorizontalTableView::hideListItem() {
    slideRows(_cellsUsed, horizontalCellOriginType, getContentSize().height, false);
}
