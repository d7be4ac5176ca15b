/*
 * Compiles the shared cell's members for the general thumbnail item, and adds its factories, its
 * layout loader and the switch to a reset cell.
 */
#include "Classes/pelmora/parts/common/ThumbnailViewItem.h"

#include "Classes/pelmora/parts/common/ThumbnailGridItemImpl.h"

template class ThumbnailGridItem<ThumbnailViewItem, ThumbnailViewItemNames>;

ThumbnailViewItemDelegate* ThumbnailViewItemDelegate::create() {
    auto* d = new ThumbnailViewItemDelegate();
    d->autorelease();
    return d;
}

ThumbnailViewItem* ThumbnailViewItem::create() {
    return engine::createAutoreleased<ThumbnailViewItem>();
}

ThumbnailViewItemLoader* ThumbnailViewItemLoader::loader() {
    auto* l = new ThumbnailViewItemLoader();
    l->autorelease();
    return l;
}

// Parent and reader are not needed to make the node.
engine::Node* ThumbnailViewItemLoader::createNode(engine::Node*, engine::LayoutReader*) {
    return ThumbnailViewItem::create();
}

// The two reset modes share _extraNode and differ in the child shown. They take plain taps only
// and lose their effects. Going back to EXTRA_MODE_NONE swaps the nodes but leaves the touch
// switches as they are, so the caller sets those again.
void ThumbnailViewItem::setExtraMode(ExtraMode mode) {
    setNodeVisible("_defaultNode", mode == EXTRA_MODE_NONE);
    setNodeVisible("_extraNode", mode != EXTRA_MODE_NONE);
    setNodeVisible("_allResetNode", mode == EXTRA_MODE_ALL_RESET);
    setNodeVisible("_resetNode", mode == EXTRA_MODE_RESET);
    if (mode == EXTRA_MODE_NONE) return;
    setButtonEnabled(true);
    setDoubleTapEnabled(false);
    setLongTapEnabled(false);
    removeAllChildrenObject("node_effect");
    setNodeVisible("node_effect", false);
}
