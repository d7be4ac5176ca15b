/*
 * Builds the table and then answers its questions about cells. The list getter and the receive
 * callback have to be set before buildListView, because the reload there already draws cells. The
 * count is fixed at that moment while each cell asks the getter again, so a changed list needs
 * another build.
 */
#include "Classes/pelmora/parts/present/PresentListBox.h"

#include "Classes/pelmora/parts/present/PresentListItem.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/ui/TableViewCell.h"

PresentListBox* PresentListBox::create() {
    return engine::createAutoreleased<PresentListBox>();
}

void PresentListBox::buildListView(const engine::Size& size) {
    // Both pointers are plain pointers to children, so they are cleared together with the removal.
    if (_tableView) removeChild(_tableView);
    if (_scrollBar) removeChild(_scrollBar);
    _tableView = nullptr;
    _scrollBar = nullptr;
    // Needed before reloadData, which asks for the number of cells.
    _presentCount = _listGetFunc ? static_cast<std::int64_t>(_listGetFunc().size()) : 0;

    PelmoraTableView* table = PelmoraTableView::create(this, size);
    table->setDirection(engine::ScrollView::Direction::VERTICAL);
    table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    table->setDelegate(this);
    table->setBounceable(true);
    table->reloadData();
    addChild(table);
    _tableView = table;

    // At the top the offset is view height minus content height. Five cells in an area 300 high
    // give 300 - 425 = -125 and a bar; three give 45 and none.
    if (table->getContentOffset().y < 0) {
        if (SpriteBuilderScrollBar* bar = SpriteBuilderScrollBar::createFromFile()) {
            bar->init(table, 0);
            if (table->getAnchorPoint().x != 0)
                bar->setPosition(engine::Vec2(getPositionX() + size.width, getPositionY()));
            bar->setPositionY(0);
            addChild(bar);
            _scrollBar = bar;
        }
    }
}

// Distance scrolled from the top: with 125 hidden and an offset of -100 it is 25.
float PresentListBox::getScrollOffsetY() const {
    if (!_tableView) return 0;
    const float h = _tableView->getContentSize().height - _tableView->getViewSize().height;
    return h + _tableView->getContentOffset().y;
}

// Inverse of getScrollOffsetY: 25 of 125 gives -100. If the list has shrunk so that y exceeds the
// hidden height, the end is shown.
void PresentListBox::setScrollOffsetY(float y) {
    if (y <= 0 || !_tableView) return;
    const float h = _tableView->getContentSize().height - _tableView->getViewSize().height;
    if (h - y >= 0)
        _tableView->setContentOffset(engine::Vec2(0, -(h - y)), false);
    else if (h > 0)
        _tableView->setContentOffset(engine::Vec2(0, 0), false);
}

ssize_t PresentListBox::numberOfCellsInTableView(engine::TableView*) {
    // An empty list still has one cell, which carries the no-item text.
    return _presentCount > 0 ? static_cast<ssize_t>(_presentCount) : 1;
}

engine::Size PresentListBox::cellSizeForTable(engine::TableView*) {
    return engine::Size(kCellWidth, kCellHeight);
}

engine::TableViewCell* PresentListBox::tableCellAtIndex(engine::TableView* table, ssize_t index) {
    engine::TableViewCell* cell = table->dequeueCell();
    PresentListItem* item = cell ? dynamic_cast<PresentListItem*>(cell->getChildByTag(kCellTag)) : nullptr;
    if (!cell) cell = engine::TableViewCell::create();
    if (!item) {
        item = PresentListItem::createNode();
        if (item) {
            item->setTag(kCellTag);
            cell->addChild(item);
        }
    }
    // The table gets a bare cell even when the item's layout fails.
    if (!item) return cell;
    item->setCallbackOnReceive(_onReceive);
    item->drawNoItemText(_presentCount == 0);
    if (_presentCount > 0 && _listGetFunc) {
        const std::vector<ConfigPresent::PresentInfo> presents = _listGetFunc();
        // The fresh list may be shorter than the stored count.
        if (index >= 0 && static_cast<std::size_t>(index) < presents.size())
            item->setItemInfo(presents[static_cast<std::size_t>(index)]);
    }
    return cell;
}

void PresentListBox::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    if (!_onTouch || !cell) return;
    // Also fires for the no-item cell, and passes null when the cell holds no item.
    _onTouch(dynamic_cast<PresentListItem*>(cell->getChildByTag(kCellTag)));
}

void PresentListBox::scrollViewDidScroll(engine::ScrollView* view) {
    if (_scrollBar) _scrollBar->scrollViewDidScroll(view);
}
