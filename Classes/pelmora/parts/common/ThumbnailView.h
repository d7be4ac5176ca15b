/*
 * Declares the general thumbnail grid, the delegate whose functions supply its sizes, counts and
 * cells, and the Names record that lets the shared template reach those functions.
 */
#pragma once
// The general grid of thumbnail items (the shared grid machinery of ThumbnailGrid): content
// comes from its delegate.
#include <functional>

#include "Classes/pelmora/parts/common/ThumbnailGrid.h"
#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

class PelmoraTableView;
class SpriteBuilderScrollBar;
class ThumbnailView;
class ThumbnailViewItem;

// A reference-counted set of callbacks; a function that is not assigned stays empty.
class ThumbnailViewDelegate : public engine::Ref {
public:
    // Returned autoreleased, so whoever keeps it must retain it.
    static ThumbnailViewDelegate* create();
    std::function<int()> columnNum;
    std::function<int()> rowNum;
    // Asked by row, so rows can differ in size but the cells of one row cannot.
    std::function<engine::Size(int row)> cellSize;
    std::function<engine::Size()> viewSize;
    std::function<void(PelmoraTableView*)> onTableViewCreated;
    std::function<void(SpriteBuilderScrollBar*)> onScrollBarCreated;
    // Makes a cell for a position, while updateItem gets an existing cell to fill.
    std::function<ThumbnailViewItem*(ThumbnailView*, int column, int row)> createItem;
    std::function<void(ThumbnailView*, ThumbnailViewItem*, int column, int row)> updateItem;
};

// What the general grid calls the functions of its content record.
struct ThumbnailViewNames {
    using ViewDelegate = ThumbnailViewDelegate;
    using Item = ThumbnailViewItem;
    // D is deduced, so a const delegate gives a const reference and no std::function is copied.
    template <class D> static auto& columnNum(D& d) { return d.columnNum; }
    template <class D> static auto& rowNum(D& d) { return d.rowNum; }
    template <class D> static auto& cellSize(D& d) { return d.cellSize; }
    template <class D> static auto& viewSize(D& d) { return d.viewSize; }
    template <class D> static auto& onTableViewCreated(D& d) { return d.onTableViewCreated; }
    template <class D> static auto& onScrollBarCreated(D& d) { return d.onScrollBarCreated; }
    template <class D> static auto& createItem(D& d) { return d.createItem; }
    template <class D> static auto& updateItem(D& d) { return d.updateItem; }
};

class ThumbnailView : public ThumbnailGrid<ThumbnailView, ThumbnailViewNames> {
public:
    // The caller owns the grid and deletes it.
    static ThumbnailView* create(ThumbnailViewDelegate* delegate);
    ThumbnailView() = default;

    void setScrollBarOffset(const engine::Vec2& offset);
    void setTouchPriority(int priority);
};
