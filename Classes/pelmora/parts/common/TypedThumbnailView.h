#pragma once
// A ready-made grid of one kind of thumbnail item: five items a row inside a screen's
// placeholder node; the screen deals only in item indexes and statuses. The prince and
// memory-piece grids of every grid family are this template over their item classes.
#include <functional>

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

class ImprovedPageView;
class ThumbnailView;
class ThumbnailViewItem;
struct ThumbnailViewNames;
struct ThumbnailViewItemNames;
namespace engine {
class Node;
class ScrollView;
} // namespace engine

template <class View, class Item> class TypedThumbnailViewDelegate : public engine::Ref {
public:
    using ItemCallback = std::function<void(View*, Item*, int column, int row)>;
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

// A grid family for TypedThumbnailView: its grid and the names of its three records' functions
// (the grid's, the items', and the user record Delegate). This is the general grids' family.
struct TypedThumbnailViewNames {
    using Grid = ThumbnailView;
    using ItemBase = ThumbnailViewItem;
    using GridNames = ThumbnailViewNames;
    using ItemNames = ThumbnailViewItemNames;
    template <class D> static auto& itemCount(D& d) { return d.itemCount; }
    template <class D> static auto& updateItem(D& d) { return d.updateItem; }
    template <class D> static auto& onTap(D& d) { return d.onTap; }
    template <class D> static auto& onDoubleTap(D& d) { return d.onDoubleTap; }
    template <class D> static auto& onLongTap(D& d) { return d.onLongTap; }
    template <class D> static auto& isClickEventEnabled(D& d) { return d.isClickEventEnabled; }
    template <class D> static auto& getPageView(D& d) { return d.getPageView; }
    template <class D> static auto& getScrollView(D& d) { return d.getScrollView; }
    template <class D> static auto& isDirectionLock(D& d) { return d.isDirectionLock; }
    template <class D> static auto& isPageViewPress(D& d) { return d.isPageViewPress; }
};

template <class View, class Item, class Delegate, class Family = TypedThumbnailViewNames>
class TypedThumbnailView {
public:
    static constexpr int kColumnNum = 5;

    TypedThumbnailView(const TypedThumbnailView&) = delete;
    TypedThumbnailView& operator=(const TypedThumbnailView&) = delete;
    virtual ~TypedThumbnailView();
    bool init(engine::Node* placeholder, Delegate* delegate);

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
    Item* getThumbnailViewItem(int column, int row) const;
    engine::Rect getThumbnailViewItemWorldSpaceRect(int column, int row) const;
    using Grid = typename Family::Grid;
    typename Family::ItemBase* createThumbnailViewItem(Grid* grid, int column, int row);
    void updateThumbnailViewItem(Grid* grid, Item* item, int column, int row);

protected:
    TypedThumbnailView() = default;

private:
    int itemCount() const;
    View* self() { return static_cast<View*>(this); }

    Grid* m_grid = nullptr;         // owned
    Delegate* m_delegate = nullptr; // retained
};
