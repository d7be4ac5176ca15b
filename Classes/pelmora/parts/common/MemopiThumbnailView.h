#pragma once
// The ready-made memory-piece grid: five items a row inside a screen's placeholder
// node; the screen deals only in item indexes and statuses.
#include <functional>

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

class ImprovedPageView;
class MemopiThumbnailView;
class MemopiThumbnailViewItem;
class ThumbnailView;
class ThumbnailViewItem;
namespace engine {
class Node;
class ScrollView;
} // namespace engine

class MemopiThumbnailViewDelegate : public engine::Ref {
public:
    using ItemCallback = std::function<void(MemopiThumbnailView*, MemopiThumbnailViewItem*, int column, int row)>;
    static MemopiThumbnailViewDelegate* create();
    std::function<int()> itemCount;
    ItemCallback updateItem;
    ItemCallback onTap;
    ItemCallback onDoubleTap;
    ItemCallback onLongTap;
    std::function<bool()> isClickEventEnabled;
    std::function<ImprovedPageView*()> getPageView;
    std::function<engine::ScrollView*()> getScrollView;
    std::function<bool()> isDirectionLock;
    std::function<bool()> isPageViewPress;
};

class MemopiThumbnailView {
public:
    static constexpr int kColumnNum = 5;
    static constexpr float kCellWidth = 275;
    static constexpr float kCellHeight = 55;

    // The screen owns the view and deletes it.
    static MemopiThumbnailView* create(engine::Node* placeholder, MemopiThumbnailViewDelegate* delegate);
    MemopiThumbnailView() = default;
    MemopiThumbnailView(const MemopiThumbnailView&) = delete;
    MemopiThumbnailView& operator=(const MemopiThumbnailView&) = delete;
    virtual ~MemopiThumbnailView();
    bool init(engine::Node* placeholder, MemopiThumbnailViewDelegate* delegate);

    static int getColumnNum() { return kColumnNum; }
    static int convertIndex(int column, int row) { return column + row * kColumnNum; }
    // Splits an index into column and row; returns the column.
    static int convertIndex(int index, int& column, int& row);

    void updateAllItems();
    bool isVisible() const;
    void setVisible(bool visible);
    bool isScrollLock() const;
    void setScrollLock(bool lock);
    float getScrollOffset() const;
    void setScrollOffset(float offset);
    void reloadData();
    MemopiThumbnailViewItem* getThumbnailViewItem(int column, int row) const;
    engine::Rect getThumbnailViewItemWorldSpaceRect(int column, int row) const;
    ThumbnailViewItem* createThumbnailViewItem(ThumbnailView* grid, int column, int row);
    void updateThumbnailViewItem(ThumbnailView* grid, MemopiThumbnailViewItem* item, int column, int row);
    ThumbnailView* getThumbnailView() const { return m_grid; }

private:
    int itemCount() const;

    ThumbnailView* m_grid = nullptr;                  // owned
    MemopiThumbnailViewDelegate* m_delegate = nullptr; // retained
};
