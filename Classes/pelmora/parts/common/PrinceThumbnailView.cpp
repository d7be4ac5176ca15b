/*
 * Creates the prince thumbnail view and its delegate on top of the shared thumbnail view template.
 */
#include "Classes/pelmora/parts/common/PrinceThumbnailView.h"

#include "Classes/pelmora/parts/common/PrinceThumbnailViewItem.h"
#include "Classes/pelmora/parts/common/TypedThumbnailViewImpl.h"

// Generates the template's members here, where the header with their bodies is included.
template class TypedThumbnailView<PrinceThumbnailView, PrinceThumbnailViewItem, PrinceThumbnailViewDelegate>;

PrinceThumbnailViewDelegate* PrinceThumbnailViewDelegate::create() {
    auto* d = new PrinceThumbnailViewDelegate();
    // The delegate is autoreleased, so a caller that keeps it has to retain it.
    d->autorelease();
    return d;
}

PrinceThumbnailView* PrinceThumbnailView::create(engine::Node* placeholder,
                                                 PrinceThumbnailViewDelegate* delegate) {
    auto* view = new PrinceThumbnailView();
    view->init(placeholder, delegate);
    return view;
}
