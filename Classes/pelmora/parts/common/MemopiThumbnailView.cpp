/*
 * Instantiates the shared thumbnail-view template for memory pieces and supplies the factories for
 * the view and its delegate.
 */
#include "Classes/pelmora/parts/common/MemopiThumbnailView.h"

#include "Classes/pelmora/parts/common/MemopiThumbnailViewItem.h"
#include "Classes/pelmora/parts/common/TypedThumbnailViewImpl.h"

template class TypedThumbnailView<MemopiThumbnailView, MemopiThumbnailViewItem, MemopiThumbnailViewDelegate>;

// The delegate is handed out autoreleased, so a caller that keeps it has to retain it.
MemopiThumbnailViewDelegate* MemopiThumbnailViewDelegate::create() {
    auto* d = new MemopiThumbnailViewDelegate();
    d->autorelease();
    return d;
}

MemopiThumbnailView* MemopiThumbnailView::create(engine::Node* placeholder,
                                                 MemopiThumbnailViewDelegate* delegate) {
    auto* view = new MemopiThumbnailView();
    view->init(placeholder, delegate);
    return view;
}
