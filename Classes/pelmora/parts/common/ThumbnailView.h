#pragma once
// A vertically scrolling grid of thumbnail items: a table whose rows hold a fixed
// number of items, with a scroll bar beside it. Content comes from the delegate.
#include <functional>

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

class PelmoraTableView;
class PelmoraTableViewDataSource;
class PelmoraTableViewDelegate;
class SpriteBuilderScrollBar;
class ThumbnailView;
class ThumbnailViewItem;
namespace engine {
class TableViewCell;
}

class ThumbnailViewDelegate : public engine::Ref {
public:
    static ThumbnailViewDelegate* create();
    std::function<int()> columnNum;
    std::function<int()> rowNum;
    std::function<engine::Size(int row)> cellSize;
    std::function<engine::Size()> viewSize;
    std::function<void(PelmoraTableView*)> onTableViewCreated;
    std::function<void(SpriteBuilderScrollBar*)> onScrollBarCreated;
    std::function<ThumbnailViewItem*(ThumbnailView*, int column, int row)> createItem;
    std::function<void(ThumbnailView*, ThumbnailViewItem*, int column, int row)> updateItem;
};

class ThumbnailView {
public:
    static constexpr const char* kScrollBarLayout = "ccbi/parts/ScrollBar.ccbi";
    // The caller owns the grid and deletes it.
    static ThumbnailView* create(ThumbnailViewDelegate* delegate);
    ThumbnailView() = default;
    ThumbnailView(const ThumbnailView&) = delete;
    ThumbnailView& operator=(const ThumbnailView&) = delete;
    virtual ~ThumbnailView();
    virtual bool init(ThumbnailViewDelegate* delegate);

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
    void setScrollBarOffset(const engine::Vec2& offset);
    ThumbnailViewItem* getThumbnailViewItem(int column, int row) const;
    engine::Rect getThumbnailViewItemWorldSpaceRect(int column, int row) const;
    void setTouchPriority(int priority);
    PelmoraTableView* getTableView() const { return m_tableView; }
    SpriteBuilderScrollBar* getScrollBar() const { return m_scrollBar; }

private:
    int columns() const;
    engine::TableViewCell* buildRow(int index);
    void placeScrollBar();

    PelmoraTableViewDataSource* m_dataSource = nullptr;  // owned
    PelmoraTableViewDelegate* m_tableDelegate = nullptr; // owned
    PelmoraTableView* m_tableView = nullptr;             // retained while the grid lives
    SpriteBuilderScrollBar* m_scrollBar = nullptr;       // retained while the grid lives
    ThumbnailViewDelegate* m_delegate = nullptr;         // retained
    engine::Vec2 m_scrollBarOffset;
};
