/*
 * Instantiates the shared grid templates for the support family and defines its create functions.
 * The Impl headers are included for the template bodies that the explicit instantiations need.
 */
#include "Classes/CN/support/SupportThumbnailView.h"

#include "Classes/pelmora/parts/common/ThumbnailGridImpl.h"
#include "Classes/pelmora/parts/common/ThumbnailGridItemImpl.h"

template class ThumbnailGridItem<SupportThumbnailViewItem, SupportThumbnailViewItemNames>;
template class ThumbnailGrid<SupportThumbnailView, SupportThumbnailViewNames>;

SupportThumbnailViewItemDelegate* SupportThumbnailViewItemDelegate::create() {
    auto* d = new SupportThumbnailViewItemDelegate();
    // Autoreleased, so whoever keeps the delegate has to retain it.
    d->autorelease();
    return d;
}

SupportThumbnailViewDelegate* SupportThumbnailViewDelegate::create() {
    auto* d = new SupportThumbnailViewDelegate();
    d->autorelease();
    return d;
}

SupportThumbnailView* SupportThumbnailView::create(SupportThumbnailViewDelegate* delegate) {
    // Not autoreleased, unlike the delegates.
    auto* view = new SupportThumbnailView();
    view->init(delegate);
    return view;
}
