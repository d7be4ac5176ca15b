/*
 * Builds a recycled table from the callbacks of a content record and keeps a scroll bar in step
 * with it. init wires the table's data source and delegate to the grid, creates table and bar,
 * then loads the rows; the table asks buildRow for a cell, which makes items once and refreshes
 * them on reuse. Callbacks missing from the record count as zero, an empty size or no action.
 * Scroll positions given to callers are measured from the top, while the table's own offset is
 * measured from the bottom.
 */
#pragma once
// The grid's members; included only by the files that instantiate a family's grid.
#include <algorithm>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/ThumbnailGrid.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/ui/TableViewCell.h"

template <class Self, class Names> ThumbnailGrid<Self, Names>::~ThumbnailGrid() {
    // The table may still call its data source while it leaves the scene.
    if (m_tableView) {
        m_tableView->removeFromParent();
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
        m_tableView->release();
    }
    if (m_scrollBar) {
        m_scrollBar->removeFromParent();
        m_scrollBar->release();
    }
    // Deleted after the table has let go of them; their callbacks capture this grid, so they must
    // not outlive it.
    delete m_dataSource;
    delete m_tableDelegate;
    if (m_delegate) m_delegate->release();
}

// Asked afresh at each use, so the record can change its answer between reloads.
template <class Self, class Names> int ThumbnailGrid<Self, Names>::columns() const {
    return m_delegate && Names::columnNum(*m_delegate) ? Names::columnNum(*m_delegate)() : 0;
}

// Answers true even if the table or the bar could not be made; the other methods check both for
// null.
template <class Self, class Names> bool ThumbnailGrid<Self, Names>::init(Delegate* delegate) {
    // Retain comes first so that passing the record already held does not free it.
    if (delegate) delegate->retain();
    if (m_delegate) m_delegate->release();
    m_delegate = delegate;
    m_dataSource = new PelmoraTableViewDataSource();
    m_dataSource->cellCountCallback = [this](engine::TableView*) -> ssize_t {
        return m_delegate && Names::rowNum(*m_delegate) ? Names::rowNum(*m_delegate)() : 0;
    };
    m_dataSource->cellSizeCallback = [this](engine::TableView*, ssize_t index) {
        return m_delegate && Names::cellSize(*m_delegate)
                   ? Names::cellSize(*m_delegate)(static_cast<int>(index))
                   : engine::Size::ZERO;
    };
    m_dataSource->cellAtIndexCallback = [this](engine::TableView*, ssize_t index) {
        return buildRow(static_cast<int>(index));
    };
    m_tableDelegate = new PelmoraTableViewDelegate();
    m_tableDelegate->setCallbackOnTouched([](engine::TableView*, engine::TableViewCell*) {});
    // The bar is created further down, so scrolling reported during set-up finds it null and is
    // ignored.
    m_tableDelegate->setCallbackOnDidScroll([this](engine::ScrollView* view) {
        if (m_scrollBar) m_scrollBar->scrollViewDidScroll(view);
    });
    const engine::Size size =
        m_delegate && Names::viewSize(*m_delegate) ? Names::viewSize(*m_delegate)() : engine::Size::ZERO;
    m_tableView = PelmoraTableView::create(m_dataSource, size);
    if (m_tableView) {
        m_tableView->retain();
        m_tableView->setDelegate(m_tableDelegate);
        m_tableView->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
        if (m_delegate && Names::onTableViewCreated(*m_delegate))
            Names::onTableViewCreated (*m_delegate)(m_tableView);
    }
    // The bar's class is not in the game's layout class table; register it as its own
    // factory does, or a grid made before any other list would have no bar.
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::getInstance();
    if (!library->hasNodeLoader("SpriteBuilderScrollBar"))
        library->registerNodeLoader("SpriteBuilderScrollBar", SpriteBuilderScrollBarLoader::loader());
    m_scrollBar = dynamic_cast<SpriteBuilderScrollBar*>(PartsBase::loadUI(kScrollBarLayout));
    if (m_scrollBar) m_scrollBar->retain();
    // Called even when the bar failed to load, so the record's function must accept null.
    if (m_delegate && Names::onScrollBarCreated(*m_delegate))
        Names::onScrollBarCreated (*m_delegate)(m_scrollBar);
    // Comes last because it ties the bar to the table and places it, which needs both.
    reloadData();
    return true;
}

template <class Self, class Names> engine::TableViewCell* ThumbnailGrid<Self, Names>::buildRow(int index) {
    // m_tableView is still null while PelmoraTableView::create runs; a row asked for then gets a
    // fresh cell.
    engine::TableViewCell* cell = m_tableView ? m_tableView->dequeueCell() : nullptr;
    if (!cell) cell = engine::TableViewCell::create();
    const int n = columns();
    // Items are made for an empty cell alone. A recycled cell keeps those it has, even if the
    // column count has since grown.
    if (cell->getChildren().empty() && m_delegate && Names::createItem(*m_delegate)) {
        for (int c = 0; c < n; ++c)
            if (Item* item = Names::createItem(*m_delegate)(static_cast<Self*>(this), c, index))
                cell->addChild(item);
    }
    const auto& children = cell->getChildren();
    // Guards both ways: with 5 items and 3 columns the first 3 are refreshed, with 2 items and 3
    // columns just those 2.
    const int count = std::min(static_cast<int>(children.size()), n);
    for (int c = 0; c < count; ++c) {
        auto* item = dynamic_cast<Item*>(children.at(static_cast<std::size_t>(c)));
        if (!item) continue;
        // A recycled item still carries its former row, so its place is set before the record's
        // update function sees it.
        item->setColumn(c);
        item->setRow(index);
        if (m_delegate && Names::updateItem(*m_delegate))
            Names::updateItem (*m_delegate)(static_cast<Self*>(this), item, c, index);
    }
    return cell;
}

template <class Self, class Names> void ThumbnailGrid<Self, Names>::placeScrollBar() {
    if (!m_tableView || !m_scrollBar) return;
    // The bar stands 5 units inside the table's right edge, plus the shift: table x 20, content
    // width 600 and shift 4 give 619. Its y is the shift alone.
    m_scrollBar->setPosition(engine::Vec2(m_tableView->getPositionX() + m_tableView->getContentSize().width -
                                              5 + m_scrollBarOffset.x,
                                          m_scrollBarOffset.y));
    // A positive offset means content shorter than the view, pinned to the top: height 300 in a
    // view of 400 gives 100, and the bar is hidden.
    m_scrollBar->setVisible(m_tableView->getContentOffset().y <= 0);
}

template <class Self, class Names> void ThumbnailGrid<Self, Names>::reloadData() {
    if (!m_tableView) return;
    m_tableView->reloadData();
    if (m_scrollBar) {
        // The bar is set up again on each reload, as the content height may have changed.
        m_scrollBar->init(m_tableView, 0);
        placeScrollBar();
    }
}

// Refreshes the cells the table holds now without rebuilding them; other rows are refreshed by
// buildRow when they come into view.
template <class Self, class Names> void ThumbnailGrid<Self, Names>::updateAllItems() {
    if (!m_tableView || !m_delegate || !Names::updateItem(*m_delegate)) return;
    const int n = columns();
    for (engine::TableViewCell* cell : m_tableView->getCellList()) {
        const auto& children = cell->getChildren();
        const int count = std::min(static_cast<int>(children.size()), n);
        for (int c = 0; c < count; ++c)
            if (auto* item = dynamic_cast<Item*>(children.at(static_cast<std::size_t>(c))))
                Names::updateItem (*m_delegate)(static_cast<Self*>(this), item, c,
                                                static_cast<int>(cell->getIdx()));
    }
}

template <class Self, class Names> bool ThumbnailGrid<Self, Names>::isVisible() const {
    return m_tableView && m_tableView->isVisible();
}

template <class Self, class Names> void ThumbnailGrid<Self, Names>::setVisible(bool visible) {
    if (m_tableView) m_tableView->setVisible(visible);
    // Showing the grid does not force the bar into view: it still stays hidden when the content is
    // shorter than the view.
    if (m_scrollBar)
        m_scrollBar->setVisible(visible && m_tableView && m_tableView->getContentOffset().y <= 0);
}

template <class Self, class Names> bool ThumbnailGrid<Self, Names>::isScrollLock() const {
    return m_tableView && m_tableView->isScrollLock();
}

template <class Self, class Names> void ThumbnailGrid<Self, Names>::setScrollLock(bool lock) {
    if (m_tableView) m_tableView->setScrollLock(lock);
}

// Distance scrolled down from the top. With content 1000 and view 400, the table's offset is -600
// at the top, giving 0, and 0 at the bottom, giving 600.
template <class Self, class Names> float ThumbnailGrid<Self, Names>::getScrollOffset() const {
    if (!m_tableView) return 0;
    return m_tableView->getContainer()->getContentSize().height - m_tableView->getViewSize().height +
           m_tableView->getContentOffset().y;
}

// The inverse of getScrollOffset, without animation. With content 1000 and view 400, 150 sets
// -450, and 700 stops at the bottom with 0. Content of 300 in the same view ignores the argument
// and is pinned to the top at 100.
template <class Self, class Names> void ThumbnailGrid<Self, Names>::setScrollOffset(float offset) {
    if (!m_tableView) return;
    const float d = m_tableView->getContainer()->getContentSize().height - m_tableView->getViewSize().height;
    if (d < 0)
        m_tableView->setContentOffset(engine::Vec2(0, -d), false);
    else if (d - offset >= 0)
        m_tableView->setContentOffset(engine::Vec2(0, -(d - offset)), false);
    else
        m_tableView->setContentOffset(engine::Vec2(0, 0), false);
}

// The view size the record gives, not the height of all the rows.
template <class Self, class Names> engine::Size ThumbnailGrid<Self, Names>::getContentSize() const {
    return m_delegate && Names::viewSize(*m_delegate) ? Names::viewSize(*m_delegate)() : engine::Size::ZERO;
}

template <class Self, class Names> void ThumbnailGrid<Self, Names>::forceStopScrolling() {
    if (m_tableView) m_tableView->forceStopScrolling(false);
}

// Finds items in rows the table holds at the moment; a row scrolled out of reach gives null, as
// does a column past the row's items. Don't keep the pointer: its cell may be reused for another
// row.
template <class Self, class Names>
typename Names::Item* ThumbnailGrid<Self, Names>::getThumbnailViewItem(int column, int row) const {
    if (!m_tableView || column < 0) return nullptr;
    for (engine::TableViewCell* cell : m_tableView->getCellList()) {
        if (cell->getIdx() != row) continue;
        const auto& children = cell->getChildren();
        const int count = std::min(static_cast<int>(children.size()), columns());
        if (column >= count) return nullptr;
        return dynamic_cast<Item*>(children.at(static_cast<std::size_t>(column)));
    }
    return nullptr;
}

// The origin is the item's position taken through its parent to world space, with no correction
// for its anchor point. The size is the item's own content size, unscaled. An item not held now
// gives the zero rectangle.
template <class Self, class Names>
engine::Rect ThumbnailGrid<Self, Names>::getThumbnailViewItemWorldSpaceRect(int column, int row) const {
    Item* item = getThumbnailViewItem(column, row);
    if (!item) return engine::Rect::ZERO;
    engine::Node* parent = item->getParent();
    const engine::Vec2 at = parent ? parent->convertToWorldSpace(item->getPosition()) : item->getPosition();
    const engine::Size size = item->getContentSize();
    return engine::Rect(at.x, at.y, size.width, size.height);
}
