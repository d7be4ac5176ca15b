/*
 * Lays out the rows of a data source along one axis and keeps live cells for the rows that meet
 * the view. _updateCellPositions turns row sizes into running offsets, and _updateContentSize and
 * the index lookups read them, so positions come first in every rebuild. Scroll notices reach
 * scrollViewDidScroll, which works out the visible index range, moves cells outside it to a reuse
 * queue and asks the data source for the missing ones. _cellsUsed holds the shown cells and
 * _indices their row numbers, and the two must change together. Touches pass through the scroll
 * view, with a pressed cell tracked on top.
 */
#include "engine/ui/TableView.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/scene/SceneDump.h"

namespace engine {

TableView::TableView() = default;

TableView::~TableView() {
    // The used list and the queue each own one reference per cell. Recycling moves that reference
    // from one list to the other, so each cell is released once here.
    for (TableViewCell* c : _cellsUsed)
        c->release();
    for (TableViewCell* c : _cellsFreed)
        c->release();
}

TableView* TableView::create() {
    return create(nullptr, Size::ZERO, nullptr);
}

TableView* TableView::create(TableViewDataSource* dataSource, const Size& size, Node* container) {
    auto* table = new TableView();
    if (!table->initWithViewSize(size, container)) {
        delete table;
        return nullptr;
    }
    table->autorelease();
    // The source is set before the layout calls because they ask it for the row count and sizes.
    // The content size then reads the last position.
    table->setDataSource(dataSource);
    table->_updateCellPositions();
    table->_updateContentSize();
    return table;
}

bool TableView::initWithViewSize(const Size& size, Node* container) {
    if (!ScrollView::initWithViewSize(size, container)) return false;
    _indices.clear();
    _vordering = VerticalFillOrder::BOTTOM_UP;
    setDirection(Direction::VERTICAL);
    // The table takes the scroll view's delegate slot itself and forwards the notices to
    // _tableViewDelegate.
    ScrollView::setDelegate(this);
    return true;
}

void TableView::setVerticalFillOrder(VerticalFillOrder order) {
    if (_vordering == order) return;
    _vordering = order;
    // The stored positions don't depend on the fill order, so with no cells shown there is nothing
    // to rebuild.
    if (!_cellsUsed.empty()) reloadData();
}

ssize_t TableView::_cellCount() {
    if (!_dataSource) return 0;
    // A negative count is treated as zero, since the position array is sized from it.
    return std::max<ssize_t>(0, _dataSource->numberOfCellsInTableView(this));
}

// --- positions ---

void TableView::_updateCellPositions() {
    ssize_t n = _cellCount();
    // Holds one entry more than there are rows: entry i is where row i starts and the last is the
    // total length. Row heights 40 and 60 give 0, 40, 100; no rows give a single 0.
    _cellsPositions.assign(static_cast<std::size_t>(n) + 1, 0.f);
    bool horizontal = _direction == Direction::HORIZONTAL;
    float cur = 0.f;
    for (ssize_t i = 0; i < n; ++i) {
        _cellsPositions[static_cast<std::size_t>(i)] = cur;
        Size s = _dataSource->tableCellSizeForIndex(this, i);
        cur += horizontal ? s.width : s.height;
    }
    _cellsPositions[static_cast<std::size_t>(n)] = cur;
}

void TableView::_updateContentSize() {
    float total = _cellsPositions.empty() ? 0.f : _cellsPositions.back();
    bool horizontal = _direction == Direction::HORIZONTAL;
    setContentSize(horizontal ? Size(total, _viewSize.height) : Size(_viewSize.width, total));
    // Jumps to the first screen when the direction changed or reloadData reset _oldDirection;
    // otherwise the scroll position is kept. The content size must be set by now, because the
    // minimum offset depends on it: a 100-high view over 400 of content starts at y = -300,
    // showing the content's top.
    if (_oldDirection != _direction) {
        if (horizontal) {
            setContentOffset(Vec2::ZERO);
        } else {
            setContentOffset(Vec2(0.f, minContainerOffset().y));
        }
        _oldDirection = _direction;
    }
}

Vec2 TableView::_plainOffsetFromIndex(ssize_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _cellsPositions.size()) return Vec2::ZERO;
    float p = _cellsPositions[static_cast<std::size_t>(index)];
    return _direction == Direction::HORIZONTAL ? Vec2(p, 0.f) : Vec2(0.f, p);
}

Vec2 TableView::_offsetFromIndex(ssize_t index) {
    Vec2 offset = _plainOffsetFromIndex(index);
    if (_vordering == VerticalFillOrder::TOP_DOWN && _direction != Direction::HORIZONTAL && _dataSource) {
        Size s = _dataSource->tableCellSizeForIndex(this, index);
        // Positions count from the first row, while y grows upwards, so top-down order mirrors
        // them. With heights 40 and 60 in 100 of content, row 0 sits at 100 - 0 - 40 = 60 and row
        // 1 at 100 - 40 - 60 = 0.
        offset.y = getContentSize().height - offset.y - s.height;
    }
    return offset;
}

ssize_t TableView::_plainIndexFromOffset(const Vec2& offset) const {
    if (_cellsPositions.size() < 2) return TableViewCell::INVALID_INDEX;
    ssize_t n = static_cast<ssize_t>(_cellsPositions.size()) - 1;
    float search = _direction == Direction::HORIZONTAL ? offset.x : offset.y;
    // A point before the first row counts as row 0, but one past the last row gives INVALID_INDEX,
    // which callers must handle.
    if (search < _cellsPositions.front()) return 0;
    if (search > _cellsPositions.back()) return TableViewCell::INVALID_INDEX;
    // The first row whose end reaches the point.
    auto it = std::lower_bound(_cellsPositions.begin() + 1, _cellsPositions.end(), search);
    // The search starts at the second entry, so it compares row ends. With positions 0, 40, 100, a
    // search for 40 gives row 0 and 41 gives row 1: a shared edge belongs to the earlier row.
    ssize_t idx = static_cast<ssize_t>(it - _cellsPositions.begin()) - 1;
    return std::clamp<ssize_t>(idx, 0, n - 1);
}

ssize_t TableView::_indexFromOffset(Vec2 offset) {
    ssize_t maxIdx = static_cast<ssize_t>(_cellsPositions.size()) - 2;
    if (_vordering == VerticalFillOrder::TOP_DOWN && _direction != Direction::HORIZONTAL) {
        // Measures from the top of the content instead, to match how positions are stored.
        offset.y = getContentSize().height - offset.y;
    }
    ssize_t idx = _plainIndexFromOffset(offset);
    if (idx != TableViewCell::INVALID_INDEX) idx = std::clamp<ssize_t>(idx, 0, std::max<ssize_t>(0, maxIdx));
    return idx;
}

// --- cells ---

void TableView::_sortUsedCells() {
    // scrollViewDidScroll trims from the front and back of this list, which works only in
    // ascending index order.
    std::sort(_cellsUsed.begin(), _cellsUsed.end(),
              [](const TableViewCell* a, const TableViewCell* b) { return a->getIdx() < b->getIdx(); });
    _isUsedCellsDirty = false;
}

void TableView::_setIndexForCell(ssize_t index, TableViewCell* cell) {
    // With a zero anchor the position is the cell's bottom-left corner, which is what
    // _offsetFromIndex returns.
    cell->setAnchorPoint(Vec2::ZERO);
    cell->setPosition(_offsetFromIndex(index));
    cell->setIdx(index);
}

void TableView::_addCellIfNecessary(TableViewCell* cell) {
    if (cell->getParent() != _container) {
        if (cell->getParent()) cell->removeFromParentAndCleanup(false);
        _container->addChild(cell);
    }
    // The used list's own reference, separate from the parent's; it keeps the cell alive once the
    // container drops it.
    cell->retain();
    _cellsUsed.push_back(cell);
    _indices.insert(cell->getIdx());
    _isUsedCellsDirty = true;
}

void TableView::_moveCellOutOfSight(TableViewCell* cell) {
    if (_tableViewDelegate) _tableViewDelegate->tableCellWillRecycle(this, cell);
    // Looked up after the delegate call, so a handler that changes the list can't leave a stale
    // iterator here.
    auto it = std::find(_cellsUsed.begin(), _cellsUsed.end(), cell);
    if (it == _cellsUsed.end()) return;
    _cellsUsed.erase(it); // the used list's reference passes to the queue
    _cellsFreed.push_back(cell);
    trimFreedCells();
    _isUsedCellsDirty = true;
    // The index is read ahead of reset(), so the entry removed is the row the cell was showing.
    _indices.erase(cell->getIdx());
    cell->reset();
    // Drops the press, so later touch events don't act on a cell that has left its row.
    if (cell == _touchedCell) _touchedCell = nullptr;
    if (cell->getParent() == _container) _container->removeChild(cell, true);
}

// A data source that never dequeues would otherwise grow the queue by every row
// that scrolls out of view.
void TableView::trimFreedCells() {
    // The limit follows the number of shown cells: with 30 in use up to 60 may wait, or
    // MIN_FREED_CELLS if that is larger.
    std::size_t keep = std::max<std::size_t>(MIN_FREED_CELLS, 2 * _cellsUsed.size());
    while (_cellsFreed.size() > keep) {
        TableViewCell* oldest = _cellsFreed.front();
        _cellsFreed.erase(_cellsFreed.begin());
        oldest->release();
    }
}

TableViewCell* TableView::dequeueCell() {
    if (_cellsFreed.empty()) return nullptr;
    TableViewCell* cell = _cellsFreed.front();
    _cellsFreed.erase(_cellsFreed.begin());
    // Hands the queue's reference to the autorelease pool, so the caller must retain the cell or
    // add it to a parent to keep it. An empty queue gives null, and the data source then has to
    // make a cell.
    cell->autorelease();
    return cell;
}

TableViewCell* TableView::cellAtIndex(ssize_t idx) {
    // Rows without a live cell are turned away here, before the linear scan.
    if (_indices.find(idx) == _indices.end()) return nullptr;
    for (TableViewCell* c : _cellsUsed) {
        if (c->getIdx() == idx) return c;
    }
    return nullptr;
}

void TableView::updateCellAtIndex(ssize_t idx) {
    if (idx == TableViewCell::INVALID_INDEX || !_dataSource) return;
    // The source's count may have grown since the last layout; rows beyond the stored positions
    // have no place yet and are skipped.
    ssize_t n = std::min<ssize_t>(_cellCount(), static_cast<ssize_t>(_cellsPositions.size()) - 1);
    if (n <= 0 || idx < 0 || idx >= n) return;
    // Recycled before the source is asked, so that the old cell is already in the queue if the
    // source dequeues.
    if (TableViewCell* old = cellAtIndex(idx)) _moveCellOutOfSight(old);
    TableViewCell* cell = _dataSource->tableCellAtIndex(this, idx);
    // The row stays out of _indices, so the next scroll notice that covers it asks again.
    if (!cell) {
        log(LogLevel::Error, "TableView: the data source gave no cell for index %zd", idx);
        return;
    }
    // A cell still shown for another row moves here instead of showing twice.
    auto it = std::find(_cellsUsed.begin(), _cellsUsed.end(), cell);
    if (it != _cellsUsed.end()) {
        _indices.erase(cell->getIdx());
        _cellsUsed.erase(it);
        cell->release(); // the parent still holds it
    }
    // Must precede _addCellIfNecessary, which records the cell's current index in _indices.
    _setIndexForCell(idx, cell);
    _addCellIfNecessary(cell);
}

void TableView::reloadData() {
    _oldDirection = Direction::NONE;
    std::vector<TableViewCell*> used;
    // Emptying the member first means delegate handlers called in the loop can't disturb the list
    // being walked.
    used.swap(_cellsUsed);
    for (TableViewCell* cell : used) {
        if (_tableViewDelegate) _tableViewDelegate->tableCellWillRecycle(this, cell);
        _cellsFreed.push_back(cell);
        cell->reset();
        if (cell->getParent() == _container) _container->removeChild(cell, true);
    }
    _indices.clear();
    _touchedCell = nullptr;
    _isUsedCellsDirty = false;
    trimFreedCells();
    _updateCellPositions();
    _updateContentSize();
    // Fills the view explicitly, without relying on the offset having changed.
    if (_cellCount() > 0) scrollViewDidScroll(this);
}

void TableView::_relayoutUsedCells() {
    _updateCellPositions();
    _updateContentSize();
    ssize_t n = static_cast<ssize_t>(_cellsPositions.size()) - 1;
    // Collected first because _moveCellOutOfSight erases from _cellsUsed, which would break the
    // loop over it.
    std::vector<TableViewCell*> stale;
    for (TableViewCell* c : _cellsUsed) {
        if (c->getIdx() >= n) stale.push_back(c);
    }
    for (TableViewCell* c : stale)
        _moveCellOutOfSight(c);
    // Callers have shifted the cells' indices without touching this set, so it is rebuilt from the
    // cells.
    _indices.clear();
    for (TableViewCell* c : _cellsUsed) {
        _setIndexForCell(c->getIdx(), c);
        _indices.insert(c->getIdx());
    }
    _isUsedCellsDirty = true;
    scrollViewDidScroll(this);
}

void TableView::insertCellAtIndex(ssize_t idx) {
    if (idx == TableViewCell::INVALID_INDEX) return;
    ssize_t n = _cellCount();
    // The data source must already include the new row: going from 5 rows to 6, n is 6 and idx may
    // be 0 to 5.
    if (n == 0 || idx < 0 || idx > n - 1) return;
    for (TableViewCell* c : _cellsUsed) {
        // Shifting leaves idx itself without a cell. Inserting at 2 turns shown rows 2 and 3 into
        // 3 and 4.
        if (c->getIdx() >= idx) c->setIdx(c->getIdx() + 1);
    }
    _relayoutUsedCells(); // makes the new row when it is in view
}

void TableView::removeCellAtIndex(ssize_t idx) {
    if (idx == TableViewCell::INVALID_INDEX || idx < 0) return;
    // Goes before the shift, or the next row's cell would take the same index. The data source
    // must already have dropped the row, as the relayout reads its count.
    if (TableViewCell* cell = cellAtIndex(idx)) _moveCellOutOfSight(cell);
    for (TableViewCell* c : _cellsUsed) {
        if (c->getIdx() > idx) c->setIdx(c->getIdx() - 1);
    }
    _relayoutUsedCells();
}

// --- scroll notices ---

void TableView::scrollViewDidScroll(ScrollView*) {
    ssize_t n = _cellCount();
    if (n == 0) return;
    if (_isUsedCellsDirty) _sortUsedCells();
    if (_tableViewDelegate) _tableViewDelegate->scrollViewDidScroll(this);
    n = std::min<ssize_t>(n, static_cast<ssize_t>(_cellsPositions.size()) - 1);
    if (n <= 0) return;
    ssize_t maxIdx = n - 1;

    float sx = _container->getScaleX(), sy = _container->getScaleY();
    if (sx == 0.f || sy == 0.f) return;
    Vec2 pos = getContentOffset();
    // Converts the container's position into the view's bottom-left corner in unzoomed container
    // space: y = -100 at scale 2 gives 50.
    Vec2 offset(-pos.x / sx, -pos.y / sy);
    bool topDown = _vordering == VerticalFillOrder::TOP_DOWN;
    if (topDown) offset.y += _viewSize.height / sy;
    // The corner nearest the first row gives the start: the bottom one, or the top one in top-down
    // order. For ten 40-high rows, a 100-high view and y = -100, bottom-up looks up 100 and 200
    // and gets rows 2 to 4; top-down looks up 200 and 300 from the top and gets rows 4 to 7.
    ssize_t startIdx = _indexFromOffset(offset);
    if (startIdx == TableViewCell::INVALID_INDEX) startIdx = maxIdx;
    if (topDown) {
        offset.y -= _viewSize.height / sy;
    } else {
        offset.y += _viewSize.height / sy;
    }
    offset.x += _viewSize.width / sx;
    ssize_t endIdx = _indexFromOffset(offset);
    if (endIdx == TableViewCell::INVALID_INDEX) endIdx = maxIdx;

    while (!_cellsUsed.empty() && _cellsUsed.front()->getIdx() < startIdx)
        _moveCellOutOfSight(_cellsUsed.front());
    while (!_cellsUsed.empty() && _cellsUsed.back()->getIdx() > endIdx)
        _moveCellOutOfSight(_cellsUsed.back());
    for (ssize_t i = startIdx; i <= endIdx; ++i) {
        // Rows that already have a cell are left alone, so a small scroll asks the source just for
        // newly exposed ones.
        if (_indices.find(i) == _indices.end()) updateCellAtIndex(i);
    }
}

void TableView::scrollViewWillZoom(ScrollView*) {
    if (_tableViewDelegate) _tableViewDelegate->scrollViewWillZoom(this);
}

void TableView::scrollViewDidZoom(ScrollView*) {
    if (_tableViewDelegate) _tableViewDelegate->scrollViewDidZoom(this);
}

// --- touches ---

bool TableView::onTouchBegan(Touch* touch, Event* event) {
    if (!isVisible()) return false;
    bool claimed = ScrollView::onTouchBegan(touch, event);
    // One finger presses the cell under it. A second finger, or a touch the scroll view doesn't
    // claim, ends an existing press instead.
    if (claimed && _touches.size() == 1) {
        Vec2 p = _container->convertTouchToNodeSpace(touch);
        ssize_t idx = _indexFromOffset(p);
        TableViewCell* cell = idx == TableViewCell::INVALID_INDEX ? nullptr : cellAtIndex(idx);
        if (cell && _tableViewDelegate) _tableViewDelegate->tableCellHighlight(this, cell);
        _touchedCell = cell;
    } else if (_touchedCell) {
        if (_tableViewDelegate) _tableViewDelegate->tableCellUnhighlight(this, _touchedCell);
        _touchedCell = nullptr;
    }
    return claimed;
}

void TableView::onTouchMoved(Touch* touch, Event* event) {
    ScrollView::onTouchMoved(touch, event);
    // Checked after the base call has handled the move. Once a drag has begun the press is
    // dropped, so lifting the finger no longer counts as a tap.
    if (_touchedCell && isTouchMoved()) {
        if (_tableViewDelegate) _tableViewDelegate->tableCellUnhighlight(this, _touchedCell);
        _touchedCell = nullptr;
    }
}

void TableView::onTouchEnded(Touch* touch, Event* event) {
    retain(); // the touched handler may remove the table
    if (_touchedCell) {
        TableViewCell* cell = _touchedCell;
        // Cleared before the handlers run, so a reload or recycle inside them finds no press in
        // progress.
        _touchedCell = nullptr;
        if (isVisible() && getViewRect().containsPoint(touch->getLocation()) && _tableViewDelegate) {
            _tableViewDelegate->tableCellUnhighlight(this, cell);
            _tableViewDelegate->tableCellTouched(this, cell);
        }
    }
    ScrollView::onTouchEnded(touch, event);
    // May destroy the table, so nothing after this may use a member.
    release();
}

void TableView::onTouchCancelled(Touch* touch, Event* event) {
    ScrollView::onTouchCancelled(touch, event);
    // A cancelled touch removes the highlight without reporting a tap.
    if (_touchedCell) {
        if (_tableViewDelegate) _tableViewDelegate->tableCellUnhighlight(this, _touchedCell);
        _touchedCell = nullptr;
    }
}

void TableView::dumpProperties(DumpWriter& out) const {
    ScrollView::dumpProperties(out);
    std::string cells;
    for (ssize_t i : _indices) {
        if (!cells.empty()) cells += ',';
        cells += std::to_string(i);
    }
    // Counts the rows of the last layout, which can differ from what the data source reports now.
    out.add("rows", static_cast<int>(_cellsPositions.empty() ? 0 : _cellsPositions.size() - 1));
    out.add("cells", cells);
    out.add("fill", _vordering == VerticalFillOrder::TOP_DOWN ? "top-down" : "bottom-up");
}

} // namespace engine
