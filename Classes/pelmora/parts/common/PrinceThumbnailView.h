#pragma once
// The ready-made prince grid: five items a row inside a screen's placeholder
// node; the screen deals only in item indexes and statuses.
#include <functional>

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

class ImprovedPageView;
class PrinceThumbnailView;
class PrinceThumbnailViewItem;
class ThumbnailView;
class ThumbnailViewItem;
namespace engine {
class Node;
class ScrollView;
} // namespace engine

class PrinceThumbnailViewDelegate : public engine::Ref {
public:
    using ItemCallback = std::function<void(PrinceThumbnailView*, PrinceThumbnailViewItem*, int column, int row)>;
    static PrinceThumbnailViewDelegate* create();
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

class PrinceThumbnailView {
public:
    static constexpr int kColumnNum = 5;
    static constexpr float kCellWidth = 275;
    static constexpr float kCellHeight = 55;

    // The screen owns the view and deletes it.
    static PrinceThumbnailView* create(engine::Node* placeholder, PrinceThumbnailViewDelegate* delegate);
    PrinceThumbnailView() = default;
    PrinceThumbnailView(const PrinceThumbnailView&) = delete;
    PrinceThumbnailView& operator=(const PrinceThumbnailView&) = delete;
    virtual ~PrinceThumbnailView();
    bool init(engine::Node* placeholder, PrinceThumbnailViewDelegate* delegate);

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
    PrinceThumbnailViewItem* getThumbnailViewItem(int column, int row) const;
    engine::Rect getThumbnailViewItemWorldSpaceRect(int column, int row) const;
    ThumbnailViewItem* createThumbnailViewItem(ThumbnailView* grid, int column, int row);
    void updateThumbnailViewItem(ThumbnailView* grid, PrinceThumbnailViewItem* item, int column, int row);
    ThumbnailView* getThumbnailView() const { return m_grid; }

private:
    int itemCount() const;

    ThumbnailView* m_grid = nullptr;                  // owned
    PrinceThumbnailViewDelegate* m_delegate = nullptr; // retained
};
