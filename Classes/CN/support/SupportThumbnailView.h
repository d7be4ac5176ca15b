/*
 * Connects the support family to the generic grid templates. The delegates are sets of callbacks
 * through which a screen supplies sizes, items and reactions to gestures. The two Names structs
 * map the templates' neutral names, such as onTap or cellSize, to the callback fields of this
 * family. The item and grid classes pass themselves as the first template argument, so the shared
 * code can work with the concrete types.
 */
#pragma once
// The support decks' thumbnail grid family: its own records, grid and item base, on the shared
// grid machinery (ThumbnailGrid, ThumbnailGridItem) that the general grid family uses too.
#include <functional>

#include "Classes/pelmora/parts/common/ThumbnailGrid.h"
#include "Classes/pelmora/parts/common/ThumbnailGridItem.h"
#include "engine/base/Ref.h"

// Used below only as pointers or inside function signatures, so their full definitions are not
// needed here.
class ImprovedPageView;
class PelmoraTableView;
class SpriteBuilderScrollBar;
class SupportThumbnailView;
class SupportThumbnailViewItem;
namespace engine {
class ScrollView;
}

// Reference counted through engine::Ref. A callback left unset is an empty std::function, which
// throws when called, so it has to be set or tested before use.
class SupportThumbnailViewItemDelegate : public engine::Ref {
public:
    using Gesture = std::function<void(SupportThumbnailViewItem*, int column, int row)>;
    static SupportThumbnailViewItemDelegate* create();
    // All three gestures pass the item first, then the column before the row. Swapped indices
    // would still compile, since both are int.
    Gesture callbackOnTap;
    Gesture callbackOnDoubleTap;
    Gesture callbackOnLongTap;
    // The page view and the scroll view are fetched by calling a function, so the delegate itself
    // stores no pointer to either.
    std::function<ImprovedPageView*()> callbackGetPageView;
    std::function<engine::ScrollView*()> callbackGetScrollNode;
    std::function<bool()> callbackIsDirectionLock;
    std::function<bool()> callbackIsPageViewPress;
};

class SupportThumbnailViewDelegate : public engine::Ref {
public:
    static SupportThumbnailViewDelegate* create();
    std::function<int()> callbackGetColumnNum;
    std::function<int()> callbackGetRowNum;
    // Receives only the row, so rows can differ in size while the columns of one row share the
    // same answer.
    std::function<engine::Size(unsigned int row)> callbackGetCellSize;
    std::function<engine::Size()> callbackGetViewSize;
    std::function<void(PelmoraTableView*)> callbackOnCreateTableView;
    std::function<void(SpriteBuilderScrollBar*)> callbackOnCreateScrollBar;
    // Returns a new item for a place, whereas callbackUpdateItem below is given an existing item
    // with its column and row.
    std::function<SupportThumbnailViewItem*(SupportThumbnailView*, int column, int row)> callbackCreateItem;
    std::function<void(SupportThumbnailView*, SupportThumbnailViewItem*, int column, int row)>
        callbackUpdateItem;
};

// Has no state, only types, a constant and static accessors, so the templates can use it without
// creating an object.
struct SupportThumbnailViewItemNames {
    using ItemDelegate = SupportThumbnailViewItemDelegate;
    // With direction lock the first move past the threshold only fixes the drag's axis.
    static constexpr bool kFirstMoveOnlyDecidesAxis = true;
    // Returns the field by reference, so no std::function is copied and the caller can assign to
    // it as well as call it. As D is deduced, a const delegate gives a const reference.
    template <class D> static auto& onTap(D& d) { return d.callbackOnTap; }
    template <class D> static auto& onDoubleTap(D& d) { return d.callbackOnDoubleTap; }
    template <class D> static auto& onLongTap(D& d) { return d.callbackOnLongTap; }
    template <class D> static auto& getPageView(D& d) { return d.callbackGetPageView; }
    // The neutral name and the field differ here: getScrollView reads callbackGetScrollNode.
    template <class D> static auto& getScrollView(D& d) { return d.callbackGetScrollNode; }
    template <class D> static auto& isDirectionLock(D& d) { return d.callbackIsDirectionLock; }
    template <class D> static auto& isPageViewPress(D& d) { return d.callbackIsPageViewPress; }
};

// Does for the grid what the struct above does for its items. Item may still be an incomplete type
// at this point, because an alias does not need the definition.
struct SupportThumbnailViewNames {
    using ViewDelegate = SupportThumbnailViewDelegate;
    using Item = SupportThumbnailViewItem;
    template <class D> static auto& columnNum(D& d) { return d.callbackGetColumnNum; }
    template <class D> static auto& rowNum(D& d) { return d.callbackGetRowNum; }
    template <class D> static auto& cellSize(D& d) { return d.callbackGetCellSize; }
    template <class D> static auto& viewSize(D& d) { return d.callbackGetViewSize; }
    template <class D> static auto& onTableViewCreated(D& d) { return d.callbackOnCreateTableView; }
    template <class D> static auto& onScrollBarCreated(D& d) { return d.callbackOnCreateScrollBar; }
    template <class D> static auto& createItem(D& d) { return d.callbackCreateItem; }
    template <class D> static auto& updateItem(D& d) { return d.callbackUpdateItem; }
};

// The base of every support thumbnail.
class SupportThumbnailViewItem
    : public ThumbnailGridItem<SupportThumbnailViewItem, SupportThumbnailViewItemNames> {
public:
    const char* getTypeName() const override { return "SupportThumbnailViewItem"; }
};

// The names struct is what sets this grid apart from another family built on the same template.
class SupportThumbnailView : public ThumbnailGrid<SupportThumbnailView, SupportThumbnailViewNames> {
public:
    // The caller owns the grid and deletes it.
    static SupportThumbnailView* create(SupportThumbnailViewDelegate* delegate);
    // Constructing a grid directly skips init(), the step in which create() hands over the
    // delegate.
    SupportThumbnailView() = default;
};
