#pragma once
// The grid machinery shared by every thumbnail grid family: a vertically scrolling table whose
// rows hold a fixed number of items, with a scroll bar beside it; content comes from the
// family's content record. Self is the family's grid class; Names tells the record
// (Names::ViewDelegate), the item class (Names::Item) and the names of the record's functions.
#include "engine/math/Geometry.h"

class PelmoraTableView;
class PelmoraTableViewDataSource;
class PelmoraTableViewDelegate;
class SpriteBuilderScrollBar;
namespace engine {
class TableViewCell;
}

template <class Self, class Names> class ThumbnailGrid {
public:
    using Delegate = typename Names::ViewDelegate;
    using Item = typename Names::Item;
    static constexpr const char* kScrollBarLayout = "ccbi/parts/ScrollBar.ccbi";

    ThumbnailGrid(const ThumbnailGrid&) = delete;
    ThumbnailGrid& operator=(const ThumbnailGrid&) = delete;
    virtual ~ThumbnailGrid();
    // Retains the record.
    virtual bool init(Delegate* delegate);

    void reloadData();
    void updateAllItems();
    bool isVisible() const;
    void setVisible(bool visible);
    bool isScrollLock() const;
    void setScrollLock(bool lock);
    float getScrollOffset() const;
    void setScrollOffset(float offset);
    engine::Size getContentSize() const;
    void forceStopScrolling();
    Item* getThumbnailViewItem(int column, int row) const;
    engine::Rect getThumbnailViewItemWorldSpaceRect(int column, int row) const;
    PelmoraTableView* getTableView() const { return m_tableView; }
    SpriteBuilderScrollBar* getScrollBar() const { return m_scrollBar; }

protected:
    ThumbnailGrid() = default;
    void placeScrollBar();

    engine::Vec2 m_scrollBarOffset; // the bar's shift from its standard place

private:
    int columns() const;
    engine::TableViewCell* buildRow(int index);

    PelmoraTableViewDataSource* m_dataSource = nullptr;  // owned
    PelmoraTableViewDelegate* m_tableDelegate = nullptr; // owned
    // Both retained while the grid lives, not only by their parent: the grid's destructor takes
    // them off their parent, and a parent gone first would have freed them with it.
    PelmoraTableView* m_tableView = nullptr;
    SpriteBuilderScrollBar* m_scrollBar = nullptr;
    Delegate* m_delegate = nullptr; // retained
};
