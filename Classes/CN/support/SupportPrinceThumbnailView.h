/*
 * Binds the typed thumbnail grid to the support items twice, once for princes and once for memopi.
 * A screen fills a delegate with callbacks, and the grid reaches them through the static accessors
 * of the names struct, so the callback names used here stay out of the generic template. Each view
 * passes itself as the first template argument, which lets a callback receive the concrete view
 * and item types without a cast.
 */
#pragma once
// The support editor's two grids, five thumbnails a row, over the support grid family.
#include <functional>

#include "Classes/CN/support/SupportThumbnailView.h"
#include "Classes/pelmora/parts/common/TypedThumbnailView.h"

// Names are enough here, since the delegates only use pointers to these types in their callback
// signatures.
class SupportMemopiThumbnailView;
class SupportMemopiThumbnailViewItem;
class SupportPrinceThumbnailView;
class SupportPrinceThumbnailViewItem;

// The user record of a support grid of View's items.
template <class View, class Item> class SupportTypedThumbnailViewDelegate : public engine::Ref {
public:
    using ItemCallback = std::function<void(View*, Item*, int column, int row)>;
    // A callback left unset is an empty std::function, and calling one throws, so a reader has to
    // test it first.
    std::function<int()> callbackGetItemCount;
    // The position arrives as column and row; the owner turns it into a list index with the view's
    // convertIndex().
    ItemCallback callbackUpdateItem;
    ItemCallback callbackOnTap;
    ItemCallback callbackOnDoubleTap;
    ItemCallback callbackOnLongTap;
    std::function<bool()> callbackIsNeedClickEventNode;
    std::function<ImprovedPageView*()> callbackGetPageView;
    std::function<engine::ScrollView*()> callbackGetScrollNode;
    std::function<bool()> callbackIsDirectionLock;
    std::function<bool()> callbackIsPageViewPress;
};

// The support grid family for TypedThumbnailView.
struct SupportTypedThumbnailViewNames {
    using Grid = SupportThumbnailView;
    using ItemBase = SupportThumbnailViewItem;
    using GridNames = SupportThumbnailViewNames;
    using ItemNames = SupportThumbnailViewItemNames;
    // These accessors return a reference to the delegate's own field, so testing or calling a
    // callback copies no std::function. D is deduced, which lets one set serve both delegates.
    template <class D> static auto& itemCount(D& d) { return d.callbackGetItemCount; }
    template <class D> static auto& updateItem(D& d) { return d.callbackUpdateItem; }
    template <class D> static auto& onTap(D& d) { return d.callbackOnTap; }
    template <class D> static auto& onDoubleTap(D& d) { return d.callbackOnDoubleTap; }
    template <class D> static auto& onLongTap(D& d) { return d.callbackOnLongTap; }
    // The grid's name and the field's name differ here, as they do for getScrollView below.
    template <class D> static auto& isClickEventEnabled(D& d) { return d.callbackIsNeedClickEventNode; }
    template <class D> static auto& getPageView(D& d) { return d.callbackGetPageView; }
    template <class D> static auto& getScrollView(D& d) { return d.callbackGetScrollNode; }
    template <class D> static auto& isDirectionLock(D& d) { return d.callbackIsDirectionLock; }
    template <class D> static auto& isPageViewPress(D& d) { return d.callbackIsPageViewPress; }
};

class SupportPrinceThumbnailViewDelegate
    : public SupportTypedThumbnailViewDelegate<SupportPrinceThumbnailView, SupportPrinceThumbnailViewItem> {
public:
    static SupportPrinceThumbnailViewDelegate* create();
};

class SupportPrinceThumbnailView
    : public TypedThumbnailView<SupportPrinceThumbnailView, SupportPrinceThumbnailViewItem,
                                SupportPrinceThumbnailViewDelegate, SupportTypedThumbnailViewNames> {
public:
    // The screen owns the view and deletes it.
    static SupportPrinceThumbnailView* create(engine::Node* parent,
                                              SupportPrinceThumbnailViewDelegate* delegate);
};

class SupportMemopiThumbnailViewDelegate
    : public SupportTypedThumbnailViewDelegate<SupportMemopiThumbnailView, SupportMemopiThumbnailViewItem> {
public:
    static SupportMemopiThumbnailViewDelegate* create();
};

class SupportMemopiThumbnailView
    : public TypedThumbnailView<SupportMemopiThumbnailView, SupportMemopiThumbnailViewItem,
                                SupportMemopiThumbnailViewDelegate, SupportTypedThumbnailViewNames> {
public:
    // Owned by the caller in the same way as the prince grid.
    static SupportMemopiThumbnailView* create(engine::Node* parent,
                                              SupportMemopiThumbnailViewDelegate* delegate);
};
