/*
 * Fills a scrolling table with one tile per text and turns a tap on a tile into an index report.
 * The texts are stored before the table is built, because the table asks this popup for its row
 * count and cells while it loads. A tile knows nothing of its row; the closure given to it reads
 * the index from the cell around it, reports it and hides the popup. The close button hides
 * without a report, and the popup leaves its parent when the "end" sequence completes.
 */
#include "Classes/pelmora/parts/prince/story/PrinceSelectPopup.h"

#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableViewCell.h"

namespace {
// A finger lifted outside the button counts as a tap too.
bool isRelease(unsigned int event) {
    return event == PartsBase::kTouchUpInside || event == PartsBase::kTouchUpOutside;
}
} // namespace

PrinceSelectItem* PrinceSelectItem::create() {
    return engine::createAutoreleased<PrinceSelectItem>();
}

void PrinceSelectItem::setDispData(const std::string& text) {
    dispText = text;
    setText("txt_title", text);
}

void PrinceSelectItem::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || button->getName() != "btn_select" || !isRelease(event)) return;
    // Runs a copy, so the function stays alive even if the call replaces the callback or frees the
    // tile.
    if (Callback click = callbackOnClick) click();
}

PrinceSelectPopup* PrinceSelectPopup::create() {
    return engine::createAutoreleased<PrinceSelectPopup>();
}

PrinceSelectPopup* PrinceSelectPopup::createFromFile() {
    // Null when the layout gives no node or one of another type, so callers have to check.
    return dynamic_cast<PrinceSelectPopup*>(PartsBase::loadUI(kLayout));
}

void PrinceSelectPopup::setDispData(const std::string& title, const std::vector<std::string>& texts) {
    setText("txt_title", title);
    items = texts;
    createTableView();
}

void PrinceSelectPopup::createTableView() {
    engine::Node* area = getObject("node_scroll");
    // The table is built once; a second call, or a layout without "node_scroll", stops here.
    if (tableView || !area) return;
    tableView = PelmoraTableView::create(this, area->getContentSize());
    tableView->setDirection(engine::ScrollView::Direction::VERTICAL);
    tableView->setDelegate(this);
    tableView->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    area->addChild(tableView);
    tableView->reloadData();
    // Read after the load, when the offset reflects the rows. Below zero they are taller than the
    // view: ten rows of 35 make 350, which in a view 200 high starts at 200 - 350 = -150.
    if (tableView->getContentOffset().y < 0) {
        scrollBar = SpriteBuilderScrollBar::createFromFile();
        if (scrollBar) {
            area->addChild(scrollBar);
            scrollBar->init(tableView, 0);
            scrollBar->setPosition(engine::Vec2(tableView->getPositionX() + tableView->getViewSize().width,
                                                tableView->getPositionY()));
        }
    }
}

engine::TableViewCell* PrinceSelectPopup::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    PrinceSelectItem* item = nullptr;
    if (cell) {
        // A reused cell already holds its tile; it is null if the layout failed when the cell was
        // made, and the row then stays blank.
        item = dynamic_cast<PrinceSelectItem*>(cell->getChildByTag(kItemTag));
    } else {
        cell = engine::TableViewCell::create();
        item = dynamic_cast<PrinceSelectItem*>(PartsBase::loadUI(PrinceSelectItem::kLayout));
        if (item) {
            item->setTag(kItemTag);
            // Splits the spare width: a tile 200 wide in a view of 220 gets x = 10.
            item->setPositionX(table->getViewSize().width / 2 - item->getContentSize().width / 2);
            // The cell's index when tapped: a reused cell reports the row it shows now.
            item->setCallbackOnClick([this, cell] {
                PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
                if (Callback click = callbackOnClick) click(static_cast<long>(cell->getIdx()));
                hide(0);
            });
            cell->addChild(item);
        }
    }
    if (item && idx >= 0 && idx < static_cast<ssize_t>(items.size()))
        item->setDispData(items[static_cast<std::size_t>(idx)]);
    return cell;
}

void PrinceSelectPopup::scrollViewDidScroll(engine::ScrollView* view) {
    // The bar is null for a short list, and also while the table first loads.
    if (scrollBar) scrollBar->scrollViewDidScroll(view);
}

void PrinceSelectPopup::btnEvent(engine::Ref* sender, unsigned int event) {
    // The flag set below makes a second press during the hide do nothing.
    if (!dynamic_cast<engine::ControlButton*>(sender) || !isRelease(event) || getIsMovePage()) return;
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    setIsMovePage(true);
    hide(0);
}

void PrinceSelectPopup::completedAnimationSequenceNamed(const char* sequence) {
    PartsBase::completedAnimationSequenceNamed(sequence);
    // Removal comes last, since it may free the popup.
    if (sequence && std::string(sequence) == "end") removeFromParent();
}
