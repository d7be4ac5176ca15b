#pragma once
// The grid's members; included only by the files that instantiate the grid.
#include "Classes/pelmora/parts/common/ThumbnailView.h"
#include "Classes/pelmora/parts/common/TypedThumbnailView.h"
#include "Classes/pelmora/parts/prince/ClickEventNode.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"

template <class View, class Item, class Delegate>
TypedThumbnailView<View, Item, Delegate>::~TypedThumbnailView() {
    delete m_grid;
    if (m_delegate) m_delegate->release();
}

template <class View, class Item, class Delegate>
int TypedThumbnailView<View, Item, Delegate>::convertIndex(int index, int& column, int& row) {
    row = index / kColumnNum;
    column = index % kColumnNum;
    return column;
}

template <class View, class Item, class Delegate>
int TypedThumbnailView<View, Item, Delegate>::itemCount() const {
    return m_delegate && m_delegate->itemCount ? m_delegate->itemCount() : 0;
}

template <class View, class Item, class Delegate>
bool TypedThumbnailView<View, Item, Delegate>::init(engine::Node* placeholder, Delegate* delegate) {
    if (delegate) delegate->retain();
    if (m_delegate) m_delegate->release();
    m_delegate = delegate;
    auto* d = ThumbnailViewDelegate::create();
    d->columnNum = [] { return kColumnNum; };
    d->rowNum = [this] { return (itemCount() + kColumnNum - 1) / kColumnNum; };
    d->cellSize = [](int) { return engine::Size(kCellWidth, kCellHeight); };
    d->viewSize = [placeholder] { return placeholder ? placeholder->getContentSize() : engine::Size::ZERO; };
    d->onTableViewCreated = [this, placeholder](PelmoraTableView* table) {
        if (!placeholder) return;
        placeholder->addChild(table);
        if (m_delegate && m_delegate->isClickEventEnabled && m_delegate->isClickEventEnabled()) {
            ClickEventNode* click = ClickEventNode::create();
            click->setTableView(table);
            click->setContentSize(table->getContentSize());
            placeholder->addChild(click);
        }
    };
    d->onScrollBarCreated = [placeholder](SpriteBuilderScrollBar* bar) {
        if (placeholder && bar) placeholder->addChild(bar);
    };
    d->createItem = [this](ThumbnailView* grid, int column, int row) {
        return createThumbnailViewItem(grid, column, row);
    };
    d->updateItem = [this](ThumbnailView* grid, ThumbnailViewItem* item, int column, int row) {
        updateThumbnailViewItem(grid, dynamic_cast<Item*>(item), column, row);
    };
    m_grid = ThumbnailView::create(d);
    return true;
}

template <class View, class Item, class Delegate>
ThumbnailViewItem* TypedThumbnailView<View, Item, Delegate>::createThumbnailViewItem(ThumbnailView* grid,
                                                                                     int column, int) {
    auto* itemDelegate = ThumbnailViewItemDelegate::create();
    auto gesture = [this,
                    grid](ThumbnailViewItemDelegate::Gesture& slot,
                          typename Delegate::ItemCallback TypedThumbnailViewDelegate<View, Item>::*callback) {
        slot = [this, grid, callback](ThumbnailViewItem* item, int c, int r) {
            // A tap while the list still glides stops it first.
            if (grid) grid->forceStopScrolling();
            if (m_delegate && m_delegate->*callback)
                (m_delegate->*callback)(self(), dynamic_cast<Item*>(item), c, r);
        };
    };
    gesture(itemDelegate->onTap, &TypedThumbnailViewDelegate<View, Item>::onTap);
    gesture(itemDelegate->onDoubleTap, &TypedThumbnailViewDelegate<View, Item>::onDoubleTap);
    gesture(itemDelegate->onLongTap, &TypedThumbnailViewDelegate<View, Item>::onLongTap);
    itemDelegate->getPageView = [this]() -> ImprovedPageView* {
        return m_delegate && m_delegate->getPageView ? m_delegate->getPageView() : nullptr;
    };
    itemDelegate->getScrollView = [this]() -> engine::ScrollView* {
        return m_delegate && m_delegate->getScrollView ? m_delegate->getScrollView() : nullptr;
    };
    itemDelegate->isDirectionLock = [this] {
        return m_delegate && m_delegate->isDirectionLock && m_delegate->isDirectionLock();
    };
    itemDelegate->isPageViewPress = [this] {
        return m_delegate && m_delegate->isPageViewPress && m_delegate->isPageViewPress();
    };
    ThumbnailViewItem* item = Item::createFromFile(itemDelegate);
    if (!item) return nullptr;
    const float w = item->getContentSize().width;
    const float W = m_grid ? m_grid->getContentSize().width : (grid ? grid->getContentSize().width : 0);
    item->setPositionX(W / 2 - (kColumnNum * w + 25) / 2 + static_cast<float>(column) * (w + 5) + 3);
    return item;
}

template <class View, class Item, class Delegate>
void TypedThumbnailView<View, Item, Delegate>::updateThumbnailViewItem(ThumbnailView*, Item* item, int column,
                                                                       int row) {
    if (!item) return;
    if (convertIndex(column, row) >= itemCount()) {
        item->setVisible(false);
        return;
    }
    item->setVisible(true);
    if (m_delegate && m_delegate->updateItem) m_delegate->updateItem(self(), item, column, row);
}

template <class View, class Item, class Delegate>
void TypedThumbnailView<View, Item, Delegate>::updateAllItems() {
    if (m_grid) m_grid->updateAllItems();
}
template <class View, class Item, class Delegate>
bool TypedThumbnailView<View, Item, Delegate>::isVisible() const {
    return m_grid && m_grid->isVisible();
}
template <class View, class Item, class Delegate>
void TypedThumbnailView<View, Item, Delegate>::setVisible(bool visible) {
    if (m_grid) m_grid->setVisible(visible);
}
template <class View, class Item, class Delegate>
bool TypedThumbnailView<View, Item, Delegate>::isScrollLock() const {
    return m_grid && m_grid->isScrollLock();
}
template <class View, class Item, class Delegate>
void TypedThumbnailView<View, Item, Delegate>::setScrollLock(bool lock) {
    if (m_grid) m_grid->setScrollLock(lock);
}
template <class View, class Item, class Delegate>
float TypedThumbnailView<View, Item, Delegate>::getScrollOffset() const {
    return m_grid ? m_grid->getScrollOffset() : 0;
}
template <class View, class Item, class Delegate>
void TypedThumbnailView<View, Item, Delegate>::setScrollOffset(float offset) {
    if (m_grid) m_grid->setScrollOffset(offset);
}
template <class View, class Item, class Delegate>
void TypedThumbnailView<View, Item, Delegate>::reloadData() {
    if (m_grid) m_grid->reloadData();
}

template <class View, class Item, class Delegate>
Item* TypedThumbnailView<View, Item, Delegate>::getThumbnailViewItem(int column, int row) const {
    return m_grid ? dynamic_cast<Item*>(m_grid->getThumbnailViewItem(column, row)) : nullptr;
}

template <class View, class Item, class Delegate>
engine::Rect TypedThumbnailView<View, Item, Delegate>::getThumbnailViewItemWorldSpaceRect(int column,
                                                                                          int row) const {
    return m_grid ? m_grid->getThumbnailViewItemWorldSpaceRect(column, row) : engine::Rect::ZERO;
}
