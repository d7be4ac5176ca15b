#include "Classes/pelmora/parts/common/PrinceThumbnailView.h"

#include "Classes/pelmora/parts/common/PrinceThumbnailViewItem.h"
#include "Classes/pelmora/parts/common/ThumbnailView.h"
#include "Classes/pelmora/parts/prince/ClickEventNode.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"

PrinceThumbnailViewDelegate* PrinceThumbnailViewDelegate::create() {
    auto* d = new PrinceThumbnailViewDelegate();
    d->autorelease();
    return d;
}

PrinceThumbnailView* PrinceThumbnailView::create(engine::Node* placeholder, PrinceThumbnailViewDelegate* delegate) {
    auto* view = new PrinceThumbnailView();
    view->init(placeholder, delegate);
    return view;
}

PrinceThumbnailView::~PrinceThumbnailView() {
    delete m_grid;
    if (m_delegate) m_delegate->release();
}

int PrinceThumbnailView::convertIndex(int index, int& column, int& row) {
    row = index / kColumnNum;
    column = index % kColumnNum;
    return column;
}

int PrinceThumbnailView::itemCount() const {
    return m_delegate && m_delegate->itemCount ? m_delegate->itemCount() : 0;
}

bool PrinceThumbnailView::init(engine::Node* placeholder, PrinceThumbnailViewDelegate* delegate) {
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
        updateThumbnailViewItem(grid, dynamic_cast<PrinceThumbnailViewItem*>(item), column, row);
    };
    m_grid = ThumbnailView::create(d);
    return true;
}

ThumbnailViewItem* PrinceThumbnailView::createThumbnailViewItem(ThumbnailView* grid, int column, int) {
    auto* itemDelegate = ThumbnailViewItemDelegate::create();
    auto gesture = [this, grid](ThumbnailViewItemDelegate::Gesture& slot,
                                PrinceThumbnailViewDelegate::ItemCallback PrinceThumbnailViewDelegate::*callback) {
        slot = [this, grid, callback](ThumbnailViewItem* item, int c, int r) {
            // A tap while the list still glides stops it first.
            if (grid) grid->forceStopScrolling();
            if (m_delegate && m_delegate->*callback)
                (m_delegate->*callback)(this, dynamic_cast<PrinceThumbnailViewItem*>(item), c, r);
        };
    };
    gesture(itemDelegate->onTap, &PrinceThumbnailViewDelegate::onTap);
    gesture(itemDelegate->onDoubleTap, &PrinceThumbnailViewDelegate::onDoubleTap);
    gesture(itemDelegate->onLongTap, &PrinceThumbnailViewDelegate::onLongTap);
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
    ThumbnailViewItem* item = PrinceThumbnailViewItem::createFromFile(itemDelegate);
    if (!item) return nullptr;
    const float w = item->getContentSize().width;
    const float W = m_grid ? m_grid->getContentSize().width : (grid ? grid->getContentSize().width : 0);
    item->setPositionX(W / 2 - (kColumnNum * w + 25) / 2 + static_cast<float>(column) * (w + 5) + 3);
    return item;
}

void PrinceThumbnailView::updateThumbnailViewItem(ThumbnailView*, PrinceThumbnailViewItem* item, int column,
                                                  int row) {
    if (!item) return;
    if (convertIndex(column, row) >= itemCount()) {
        item->setVisible(false);
        return;
    }
    item->setVisible(true);
    if (m_delegate && m_delegate->updateItem) m_delegate->updateItem(this, item, column, row);
}

void PrinceThumbnailView::updateAllItems() {
    if (m_grid) m_grid->updateAllItems();
}
bool PrinceThumbnailView::isVisible() const {
    return m_grid && m_grid->isVisible();
}
void PrinceThumbnailView::setVisible(bool visible) {
    if (m_grid) m_grid->setVisible(visible);
}
bool PrinceThumbnailView::isScrollLock() const {
    return m_grid && m_grid->isScrollLock();
}
void PrinceThumbnailView::setScrollLock(bool lock) {
    if (m_grid) m_grid->setScrollLock(lock);
}
float PrinceThumbnailView::getScrollOffset() const {
    return m_grid ? m_grid->getScrollOffset() : 0;
}
void PrinceThumbnailView::setScrollOffset(float offset) {
    if (m_grid) m_grid->setScrollOffset(offset);
}
void PrinceThumbnailView::reloadData() {
    if (m_grid) m_grid->reloadData();
}

PrinceThumbnailViewItem* PrinceThumbnailView::getThumbnailViewItem(int column, int row) const {
    return m_grid ? dynamic_cast<PrinceThumbnailViewItem*>(m_grid->getThumbnailViewItem(column, row)) : nullptr;
}

engine::Rect PrinceThumbnailView::getThumbnailViewItemWorldSpaceRect(int column, int row) const {
    return m_grid ? m_grid->getThumbnailViewItemWorldSpaceRect(column, row) : engine::Rect::ZERO;
}
