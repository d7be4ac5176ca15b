/*
 * Compiles the shared grid's members for the general thumbnail grid and adds its factories and two
 * small setters.
 */
#include "Classes/pelmora/parts/common/ThumbnailView.h"

#include "Classes/pelmora/parts/common/ThumbnailGridImpl.h"
#include "Classes/pelmora/parts/common/ThumbnailViewItem.h"

template class ThumbnailGrid<ThumbnailView, ThumbnailViewNames>;

ThumbnailViewDelegate* ThumbnailViewDelegate::create() {
    auto* d = new ThumbnailViewDelegate();
    d->autorelease();
    return d;
}

// The grid is not autoreleased, unlike the delegate above.
ThumbnailView* ThumbnailView::create(ThumbnailViewDelegate* delegate) {
    auto* view = new ThumbnailView();
    view->init(delegate);
    return view;
}

void ThumbnailView::setScrollBarOffset(const engine::Vec2& offset) {
    m_scrollBarOffset = offset;
    placeScrollBar();
}

void ThumbnailView::setTouchPriority(int priority) {
    // Without a table view the priority is not kept for later.
    if (PelmoraTableView* table = getTableView()) table->setTouchPriority(priority);
}
