/*
 * Connects a grid that asks for cells by column and row with a user delegate that deals in a flat
 * item count. init fills the grid's delegate with lambdas that call back into this object, and the
 * grid then creates and updates its items through them. The user's functions are looked up at each
 * call, so one assigned or replaced later takes effect, and an unset one falls back to a neutral
 * answer.
 */
#pragma once
// The grid's members; included only by the files that instantiate the grid.
#include "Classes/pelmora/constants/PaletteConstants.h"
#include "Classes/pelmora/parts/common/ThumbnailView.h"
#include "Classes/pelmora/parts/common/ThumbnailViewItem.h"
#include "Classes/pelmora/parts/common/TypedThumbnailView.h"
#include "Classes/pelmora/parts/prince/ClickEventNode.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"

template <class View, class Item, class Delegate, class Family>
TypedThumbnailView<View, Item, Delegate, Family>::~TypedThumbnailView() {
    // The grid goes first: its lambdas reach m_delegate through this object, so the delegate has
    // to outlast it.
    delete m_grid;
    if (m_delegate) m_delegate->release();
}

template <class View, class Item, class Delegate, class Family>
int TypedThumbnailView<View, Item, Delegate, Family>::convertIndex(int index, int& column, int& row) {
    // The inverse of convertIndex(column, row) for indexes from 0 up: 13 gives row 2 and column 3,
    // and 3 + 2 * 5 is 13 again.
    row = index / kColumnNum;
    column = index % kColumnNum;
    return column;
}

template <class View, class Item, class Delegate, class Family>
int TypedThumbnailView<View, Item, Delegate, Family>::itemCount() const {
    // Asked anew on each call and not stored, so the row count and the hiding of spare cells work
    // from the current number. No delegate or no function counts as an empty list.
    return m_delegate && Family::itemCount(*m_delegate) ? Family::itemCount(*m_delegate)() : 0;
}

template <class View, class Item, class Delegate, class Family>
bool TypedThumbnailView<View, Item, Delegate, Family>::init(engine::Node* placeholder, Delegate* delegate) {
    // Retained before the old one is released, so passing the delegate already held can't free it
    // in between.
    if (delegate) delegate->retain();
    if (m_delegate) m_delegate->release();
    m_delegate = delegate;
    using N = typename Family::GridNames;
    auto* d = N::ViewDelegate::create();
    N::columnNum(*d) = [] { return kColumnNum; };
    // Rounds up so that a partly filled last row counts: 11 items give (11 + 4) / 5 = 3 rows, 10
    // give 2 and none gives 0.
    N::rowNum(*d) = [this] { return (itemCount() + kColumnNum - 1) / kColumnNum; };
    N::cellSize(*d) = [](auto) { return palette::ThumbnailView::CELL_SIZE; };
    // The placeholder is captured as a bare pointer here and in the lambdas below, so it has to
    // live as long as the grid may call them.
    N::viewSize(*d) = [placeholder] {
        return placeholder ? placeholder->getContentSize() : engine::Size::ZERO;
    };
    N::onTableViewCreated(*d) = [this, placeholder](PelmoraTableView* table) {
        if (!placeholder) return;
        placeholder->addChild(table);
        // Asked just once, as the table is created; a later change of the answer adds or removes
        // no click node. Without a delegate this is an empty function, which the test below takes
        // as no.
        const auto& clickNode = m_delegate ? Family::isClickEventEnabled(*m_delegate) : nullptr;
        if (clickNode && clickNode()) {
            ClickEventNode* click = ClickEventNode::create();
            click->setTableView(table);
            click->setContentSize(table->getContentSize());
            placeholder->addChild(click);
        }
    };
    N::onScrollBarCreated(*d) = [placeholder](SpriteBuilderScrollBar* bar) {
        if (placeholder && bar) placeholder->addChild(bar);
    };
    N::createItem(*d) = [this](Grid* grid, int column, int row) {
        return createThumbnailViewItem(grid, column, row);
    };
    N::updateItem(*d) = [this](Grid* grid, typename N::Item* item, int column, int row) {
        updateThumbnailViewItem(grid, dynamic_cast<Item*>(item), column, row);
    };
    m_grid = Grid::create(d);
    return true;
}

template <class View, class Item, class Delegate, class Family>
typename Family::ItemBase*
TypedThumbnailView<View, Item, Delegate, Family>::createThumbnailViewItem(Grid* grid, int column, int) {
    using N = typename Family::ItemNames;
    auto* itemDelegate = N::ItemDelegate::create();
    // Fills one gesture slot of the item's delegate. `pick` selects the matching user callback
    // when the gesture happens, not when the item is made.
    auto gesture = [this, grid](auto& slot, auto pick) {
        slot = [this, grid, pick](typename Family::ItemBase* item, int c, int r) {
            // A tap while the list still glides stops it first.
            if (grid) grid->forceStopScrolling();
            if (!m_delegate) return;
            const auto& callback = pick(*m_delegate);
            if (callback) callback(self(), dynamic_cast<Item*>(item), c, r);
        };
    };
    gesture(
        N::onTap(*itemDelegate), [](Delegate & d) -> auto& { return Family::onTap(d); });
    gesture(
        N::onDoubleTap(*itemDelegate), [](Delegate & d) -> auto& { return Family::onDoubleTap(d); });
    gesture(
        N::onLongTap(*itemDelegate), [](Delegate & d) -> auto& { return Family::onLongTap(d); });
    // Builds a getter that returns `none` while the delegate or its function is missing. Both
    // returns must have the same type, which is why the null pointers below are cast: a plain
    // nullptr would not match the pointer the function returns.
    auto answer = [this](auto pick, auto none) {
        return [this, pick, none] {
            if (!m_delegate) return none;
            const auto& get = pick(*m_delegate);
            return get ? get() : none;
        };
    };
    N::getPageView(*itemDelegate) = answer(
        [](Delegate & d) -> auto& { return Family::getPageView(d); },
        static_cast<ImprovedPageView*>(nullptr));
    N::getScrollView(*itemDelegate) = answer(
        [](Delegate & d) -> auto& { return Family::getScrollView(d); },
        static_cast<engine::ScrollView*>(nullptr));
    N::isDirectionLock(*itemDelegate) = answer(
        [](Delegate & d) -> auto& { return Family::isDirectionLock(d); }, false);
    N::isPageViewPress(*itemDelegate) = answer(
        [](Delegate & d) -> auto& { return Family::isPageViewPress(d); }, false);
    typename Family::ItemBase* item = Item::createFromFile(itemDelegate);
    if (!item) return nullptr;
    const float w = item->getContentSize().width;
    // While Grid::create runs inside the first init, m_grid is not assigned yet, so the width
    // comes from the grid passed in.
    const float W = m_grid ? m_grid->getContentSize().width : (grid ? grid->getContentSize().width : 0);
    // Centres the row of five with a gap of 5 between items. With W = 640 and w = 100, column 0
    // lies at 320 - 262.5 + 3 = 60.5 and column 1 at 165.5.
    item->setPositionX(W / 2 - (kColumnNum * w + 25) / 2 + static_cast<float>(column) * (w + 5) + 3);
    return item;
}

template <class View, class Item, class Delegate, class Family>
void TypedThumbnailView<View, Item, Delegate, Family>::updateThumbnailViewItem(Grid*, Item* item, int column,
                                                                               int row) {
    if (!item) return;
    // Cells past the end of the last row are hidden: with 11 items, row 2 shows column 0 (index
    // 10) and hides columns 1 to 4.
    if (convertIndex(column, row) >= itemCount()) {
        item->setVisible(false);
        return;
    }
    // Shown again before the callback, since the same item may have been hidden by an earlier
    // update; the callback can still hide it.
    item->setVisible(true);
    if (m_delegate && Family::updateItem(*m_delegate))
        Family::updateItem (*m_delegate)(self(), item, column, row);
}

template <class View, class Item, class Delegate, class Family>
void TypedThumbnailView<View, Item, Delegate, Family>::updateAllItems() {
    // Like the forwards below, does nothing until init has stored the grid; the getters then
    // answer false, 0, null or an empty rectangle.
    if (m_grid) m_grid->updateAllItems();
}
template <class View, class Item, class Delegate, class Family>
bool TypedThumbnailView<View, Item, Delegate, Family>::isVisible() const {
    return m_grid && m_grid->isVisible();
}
template <class View, class Item, class Delegate, class Family>
void TypedThumbnailView<View, Item, Delegate, Family>::setVisible(bool visible) {
    if (m_grid) m_grid->setVisible(visible);
}
template <class View, class Item, class Delegate, class Family>
bool TypedThumbnailView<View, Item, Delegate, Family>::isScrollLock() const {
    return m_grid && m_grid->isScrollLock();
}
template <class View, class Item, class Delegate, class Family>
void TypedThumbnailView<View, Item, Delegate, Family>::setScrollLock(bool lock) {
    if (m_grid) m_grid->setScrollLock(lock);
}
template <class View, class Item, class Delegate, class Family>
float TypedThumbnailView<View, Item, Delegate, Family>::getScrollOffset() const {
    return m_grid ? m_grid->getScrollOffset() : 0;
}
template <class View, class Item, class Delegate, class Family>
void TypedThumbnailView<View, Item, Delegate, Family>::setScrollOffset(float offset) {
    if (m_grid) m_grid->setScrollOffset(offset);
}
template <class View, class Item, class Delegate, class Family>
void TypedThumbnailView<View, Item, Delegate, Family>::reloadData() {
    if (m_grid) m_grid->reloadData();
}

template <class View, class Item, class Delegate, class Family>
Item* TypedThumbnailView<View, Item, Delegate, Family>::getThumbnailViewItem(int column, int row) const {
    // Null also when the grid's item is not of class Item.
    return m_grid ? dynamic_cast<Item*>(m_grid->getThumbnailViewItem(column, row)) : nullptr;
}

template <class View, class Item, class Delegate, class Family>
engine::Rect
TypedThumbnailView<View, Item, Delegate, Family>::getThumbnailViewItemWorldSpaceRect(int column,
                                                                                     int row) const {
    return m_grid ? m_grid->getThumbnailViewItemWorldSpaceRect(column, row) : engine::Rect::ZERO;
}
