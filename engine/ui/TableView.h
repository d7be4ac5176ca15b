#pragma once
// A scroll view of rows asked from a data source. Only the rows in view exist as
// cells; a row that leaves the view goes to a reuse queue that the data source
// draws from (dequeueCell) when it makes the next row.
#include <set>
#include <vector>

#include "engine/ui/ScrollView.h"
#include "engine/ui/TableViewCell.h"

namespace engine {

class TableView;

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    // Size of the row at idx; by default every row is cellSizeForTable.
    virtual Size tableCellSizeForIndex(TableView* table, ssize_t idx) { return cellSizeForTable(table); }
    virtual Size cellSizeForTable(TableView* table) { return Size::ZERO; }
    virtual TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) = 0;
    virtual ssize_t numberOfCellsInTableView(TableView* table) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) {}
    virtual void tableCellHighlight(TableView* table, TableViewCell* cell) {}
    virtual void tableCellUnhighlight(TableView* table, TableViewCell* cell) {}
    // Just before the cell leaves the view for the reuse queue.
    virtual void tableCellWillRecycle(TableView* table, TableViewCell* cell) {}
};

class TableView : public ScrollView, public ScrollViewDelegate {
public:
    // TOP_DOWN puts index 0 at the top of a vertical table; BOTTOM_UP at the bottom.
    enum class VerticalFillOrder { TOP_DOWN, BOTTOM_UP };
    // The reuse queue keeps at most this many cells, or twice the cells in view when that is more.
    static constexpr std::size_t MIN_FREED_CELLS = 32;

    TableView();
    ~TableView() override;

    static TableView* create();
    static TableView* create(TableViewDataSource* dataSource, const Size& size, Node* container = nullptr);
    bool initWithViewSize(const Size& size, Node* container = nullptr) override;

    TableViewDataSource* getDataSource() const { return _dataSource; }
    void setDataSource(TableViewDataSource* source) { _dataSource = source; }
    TableViewDelegate* getDelegate() const { return _tableViewDelegate; }
    void setDelegate(TableViewDelegate* delegate) { _tableViewDelegate = delegate; }

    void setVerticalFillOrder(VerticalFillOrder order);
    VerticalFillOrder getVerticalFillOrder() const { return _vordering; }

    // Asks the data source again for everything; the offset returns to the start
    // (the top of a vertical table).
    void reloadData();
    // Makes the row's cell again from the data source (a row out of view leaves at
    // the next scroll).
    void updateCellAtIndex(ssize_t idx);
    // The data source already counts the new row; later rows move down by one.
    void insertCellAtIndex(ssize_t idx);
    // The data source no longer counts the row; later rows move up by one.
    void removeCellAtIndex(ssize_t idx);
    // A cell from the reuse queue (autoreleased), or null.
    TableViewCell* dequeueCell();
    // The cell showing idx, or null when that row is not in view.
    TableViewCell* cellAtIndex(ssize_t idx);

    // The indices in view, ascending.
    std::vector<ssize_t> getVisibleIndices() const { return {_indices.begin(), _indices.end()}; }
    std::size_t getFreedCellCount() const { return _cellsFreed.size(); }

    // Scroll-view notices of its own container: the visible range follows the offset.
    void scrollViewDidScroll(ScrollView* view) override;
    void scrollViewWillZoom(ScrollView* view) override;
    void scrollViewDidZoom(ScrollView* view) override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    const char* getTypeName() const override { return "TableView"; }
    void dumpProperties(DumpWriter& out) const override;

protected:
    // Position of the row's cell in the container (fill order applied).
    virtual Vec2 _offsetFromIndex(ssize_t index);
    // The row at a container point (fill order applied), clamped to the rows; -1 for none.
    virtual ssize_t _indexFromOffset(Vec2 offset);
    // The same without the fill order: the cumulative position along the scroll axis.
    Vec2 _plainOffsetFromIndex(ssize_t index) const;
    ssize_t _plainIndexFromOffset(const Vec2& offset) const;
    virtual void _updateCellPositions();
    virtual void _updateContentSize();
    virtual void _moveCellOutOfSight(TableViewCell* cell);
    void _setIndexForCell(ssize_t index, TableViewCell* cell);
    void _addCellIfNecessary(TableViewCell* cell);
    void _sortUsedCells();
    void trimFreedCells();
    // After the row count changed: positions, content size and cells follow.
    void _relayoutUsedCells();
    ssize_t _cellCount();

    TableViewDataSource* _dataSource = nullptr;
    TableViewDelegate* _tableViewDelegate = nullptr;
    VerticalFillOrder _vordering = VerticalFillOrder::BOTTOM_UP;
    std::set<ssize_t> _indices;              // indices of the cells in use
    std::vector<float> _cellsPositions;      // row starts along the scroll axis, count + 1 entries
    std::vector<TableViewCell*> _cellsUsed;  // retained
    std::vector<TableViewCell*> _cellsFreed; // retained; the reuse queue
    bool _isUsedCellsDirty = false;          // _cellsUsed not sorted by index
    TableViewCell* _touchedCell = nullptr;
    Direction _oldDirection = Direction::NONE;
};

} // namespace engine
