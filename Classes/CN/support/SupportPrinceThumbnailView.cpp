/*
 * Builds the support editor's prince and memopi grids on the shared typed grid template. The
 * delegates and the views follow different ownership: a delegate comes back autoreleased, while a
 * view is a plain heap object. The layer that asks for a view must therefore delete it itself.
 */
#include "Classes/CN/support/SupportPrinceThumbnailView.h"

#include "Classes/CN/support/SupportMemopiThumbnailViewItem.h"
#include "Classes/CN/support/SupportPrinceThumbnailViewItem.h"
#include "Classes/pelmora/parts/common/TypedThumbnailViewImpl.h"

// The item classes are only forward declared in this file's header, so the grid's member code is
// instantiated here, after both item headers have made them complete.
template class TypedThumbnailView<SupportPrinceThumbnailView, SupportPrinceThumbnailViewItem,
                                  SupportPrinceThumbnailViewDelegate, SupportTypedThumbnailViewNames>;
template class TypedThumbnailView<SupportMemopiThumbnailView, SupportMemopiThumbnailViewItem,
                                  SupportMemopiThumbnailViewDelegate, SupportTypedThumbnailViewNames>;

SupportPrinceThumbnailViewDelegate* SupportPrinceThumbnailViewDelegate::create() {
    auto* d = new SupportPrinceThumbnailViewDelegate();
    d->autorelease();
    return d;
}

SupportPrinceThumbnailView* SupportPrinceThumbnailView::create(engine::Node* parent,
                                                               SupportPrinceThumbnailViewDelegate* delegate) {
    // Not autoreleased. init() gets the parent and delegate before the caller sees the view.
    auto* view = new SupportPrinceThumbnailView();
    view->init(parent, delegate);
    return view;
}

SupportMemopiThumbnailViewDelegate* SupportMemopiThumbnailViewDelegate::create() {
    auto* d = new SupportMemopiThumbnailViewDelegate();
    d->autorelease();
    return d;
}

SupportMemopiThumbnailView* SupportMemopiThumbnailView::create(engine::Node* parent,
                                                               SupportMemopiThumbnailViewDelegate* delegate) {
    auto* view = new SupportMemopiThumbnailView();
    view->init(parent, delegate);
    return view;
}
