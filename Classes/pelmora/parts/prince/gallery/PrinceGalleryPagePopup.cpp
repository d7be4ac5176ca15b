/*
 * Lists page numbers in rows of reusable cells and reports the chosen one. Setting the page count
 * builds the list, which then asks this popup, as its data source, for rows, and, as its delegate,
 * tells it about scrolling. Choices come from the items' own callbacks, not from the table's cell
 * touch, which is left empty. Both a choice and the close button end in hide, which removes the
 * popup at once or after its "end" timeline.
 */
#include "Classes/pelmora/parts/prince/gallery/PrinceGalleryPagePopup.h"

#include <cstdio>
#include <cstring>

#include "Classes/pelmora/parts/prince/gallery/PrinceGalleryPageItem.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableViewCell.h"

PrinceGalleryPagePopup* PrinceGalleryPagePopup::create() {
    return engine::createAutoreleased<PrinceGalleryPagePopup>();
}

PrinceGalleryPagePopup* PrinceGalleryPagePopup::createFromFile() {
    return dynamic_cast<PrinceGalleryPagePopup*>(PartsBase::loadUI(kLayout));
}

PrinceGalleryPagePopup::~PrinceGalleryPagePopup() {
    // The list holds this popup as data source and delegate; clearing both keeps a list that
    // outlives it from calling a destroyed object.
    if (_tableView) {
        _tableView->setDataSource(nullptr);
        _tableView->setDelegate(nullptr);
    }
}

void PrinceGalleryPagePopup::setDispData(int pageCount) {
    // Stored before the list is built, because reloadData asks for the number of rows straight
    // away. A negative count becomes 0 and gives an empty list.
    _pageCount = pageCount > 0 ? pageCount : 0;
    createTableView();
}

void PrinceGalleryPagePopup::createTableView() {
    if (_tableView) return;
    engine::Node* holder = getObject("node_scroll");
    if (!holder) return;
    _tableView = engine::TableView::create(this, holder->getContentSize());
    if (!_tableView) return;
    _tableView->setDelegate(this);
    _tableView->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    holder->addChild(_tableView);
    _tableView->reloadData();
    // A list that starts at its top has a negative offset only when its content is taller than the
    // view. With 20 pages there are 7 rows, 455 high; in a view 300 high the offset is -155 and a
    // scroll bar is added.
    if (_tableView->getContentOffset().y >= 0) return;
    _scrollBar = SpriteBuilderScrollBar::createFromFile();
    if (!_scrollBar) return;
    holder->addChild(_scrollBar);
    _scrollBar->init(_tableView, 0);
    _scrollBar->setPosition(_tableView->getPositionX() + _tableView->getViewSize().width,
                            _tableView->getPositionY());
}

engine::Size PrinceGalleryPagePopup::cellSizeForTable(engine::TableView*) {
    return engine::Size(kCellWidth, kCellHeight);
}

ssize_t PrinceGalleryPagePopup::numberOfCellsInTableView(engine::TableView*) {
    // Rounds up so that a part-filled last row counts: 7 pages give (7 + 2) / 3 = 3 rows, and 0
    // pages give none.
    return (_pageCount + kColumns - 1) / kColumns;
}

engine::TableViewCell* PrinceGalleryPagePopup::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    if (!cell) {
        cell = engine::TableViewCell::create();
        const float width = table->getViewSize().width;
        for (int i = 0; i < kColumns; ++i) {
            PrinceGalleryPageItem* item = PrinceGalleryPageItem::createFromFile();
            if (!item) item = PrinceGalleryPageItem::create();
            item->setTag(kItemTagBase + i);
            item->setTableView(table);
            // Set once per item, yet right after reuse, since cellTouched reads the item's current
            // index.
            item->setCallbackOnClick([this](PrinceGalleryPageItem* chosen) { cellTouched(chosen); });
            const float w = item->getContentSize().width;
            // Centres the three items as a group. With a view 220 wide and items 70 wide they
            // start at 4.75, 74.75 and 144.75.
            item->setPositionX(width / 2 - (w + 0.5f) * kColumns / 2 + w * i + 0.5f);
            cell->addChild(item);
        }
    }
    for (int i = 0; i < kColumns; ++i) {
        auto* item = dynamic_cast<PrinceGalleryPageItem*>(cell->getChildByTag(kItemTagBase + i));
        if (!item) continue;
        // A reused cell may have been the short last row, so items hidden there are shown again
        // first. With 7 pages, row 2 shows index 6 as "7" and hides its other two items.
        item->setVisible(true);
        const int index = static_cast<int>(idx) * kColumns + i;
        if (index >= _pageCount) {
            item->setVisible(false);
            continue;
        }
        char text[16];
        std::snprintf(text, sizeof text, "%d", index + 1);
        item->setDispData(text, index);
        item->setName(std::string("btn_page") + text);
    }
    return cell;
}

void PrinceGalleryPagePopup::scrollViewDidScroll(engine::ScrollView* view) {
    // The list can report scrolling while it is being built, before a scroll bar exists, and a
    // list that fits never gets one.
    if (_scrollBar) _scrollBar->scrollViewDidScroll(view);
}

void PrinceGalleryPagePopup::cellTouched(PrinceGalleryPageItem* item) {
    if (!item) return;
    // Reported before hiding, because hide may take the popup off the screen immediately.
    if (_onClick) _onClick(item->getDataIndex());
    hide(0.0f);
}

void PrinceGalleryPagePopup::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    // The flag set below makes further presses do nothing while the popup is closing.
    if (!button || (event != kTouchUpInside && event != kTouchUpOutside) || getIsMovePage()) return;
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    setIsMovePage(true);
    hide(0.0f);
}

void PrinceGalleryPagePopup::hide(float delay) {
    // With its closing timeline the popup leaves when that ends. A layout without one would
    // never end it, and the popup would stay over the gallery for good: it leaves at once.
    if (getAnimationManager() && getAnimationManager()->hasSequenceNamed("end")) {
        PartsBase::hide(delay);
        return;
    }
    // This often runs inside a callback of the popup's own button or item. The extra reference,
    // released later by the autorelease pool, keeps the popup alive until that call has returned.
    retain();
    autorelease();
    removeFromParent();
}

void PrinceGalleryPagePopup::completedAnimationSequenceNamed(const char* sequence) {
    PartsBase::completedAnimationSequenceNamed(sequence);
    if (sequence && std::strcmp(sequence, "end") == 0) removeFromParent();
}
