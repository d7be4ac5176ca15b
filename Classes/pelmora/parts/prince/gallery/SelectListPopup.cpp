/*
 * Builds a table over _rows and keeps one marked label in _selected. Entering the screen builds
 * the table if there is none; later rebuild calls replace it with the rows of that moment. A tap
 * stores the row's text and reloads, and each row's text is compared with _selected to show the
 * mark. OK calls answer and hides the popup, while other buttons are left to handlesButton and
 * pressButton.
 */
#include "Classes/pelmora/parts/prince/gallery/SelectListPopup.h"

#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySelectItem.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"

SelectListPopup::~SelectListPopup() {
    // The table points back at this popup as data source and delegate; unhooking it keeps a table
    // that lives longer from calling into a destroyed one.
    if (_tableView) {
        _tableView->setDataSource(nullptr);
        _tableView->setDelegate(nullptr);
    }
}

void SelectListPopup::onEnter() {
    PartsBase::onEnter();
    createTableView();
}

// On entry the table is only built: "node_info" keeps the layout's state until a refresh.
void SelectListPopup::createTableView() {
    if (!_tableView) rebuild(false, false);
}

void SelectListPopup::completedAnimationSequenceNamed(const char* sequence) {
    PartsBase::completedAnimationSequenceNamed(sequence);
    // Comes last, as the removal may free the popup.
    if (sequence && std::string(sequence) == "end") removeFromParent();
}

void SelectListPopup::rebuild(bool showInfo, bool emptyArea) {
    if (_tableView) {
        _tableView->setDataSource(nullptr);
        _tableView->setDelegate(nullptr);
        _tableView = nullptr;
    }
    _scrollBar = nullptr; // goes with the area's children, before the new list scrolls
    // Without this node the popup has no table, and _tableView stays null so that the next entry
    // tries again.
    engine::Node* area = getObject("node_scroll");
    if (!area) return;
    if (emptyArea) area->removeAllChildren();
    _tableView = engine::TableView::create(this, area->getContentSize());
    if (!_tableView) return;
    _tableView->setDelegate(this);
    _tableView->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    area->addChild(_tableView);
    _tableView->reloadData();
    // Rows taller than the list: a bar beside it shows where the list stands.
    if (_tableView->getContentOffset().y < 0) {
        // Filled from the top, the offset starts at view height minus content height: 10 rows of
        // 40 in a 224 high area give 224 - 400 = -176 and a bar, 5 rows give 24 and none.
        if (SpriteBuilderScrollBar* bar = SpriteBuilderScrollBar::createFromFile()) {
            area->addChild(bar);
            bar->init(_tableView, 2);
            bar->setPosition(engine::Vec2(_tableView->getPositionX() + _tableView->getContentSize().width + 5,
                                          _tableView->getPositionY()));
            _scrollBar = bar;
        }
    }
    if (showInfo) setNodeVisible("node_info", _rows.empty());
}

void SelectListPopup::scrollViewDidScroll(engine::ScrollView* view) {
    if (_scrollBar) _scrollBar->scrollViewDidScroll(view);
}

std::string SelectListPopup::typedKeyword() {
    auto* field = getObjectAs<engine::EditBox>("input_field");
    return field ? field->getText() : std::string();
}

PrinceGallerySelectItem* SelectListPopup::itemOf(engine::TableViewCell* cell, int tag) const {
    return cell ? dynamic_cast<PrinceGallerySelectItem*>(cell->getChildByTag(tag)) : nullptr;
}

engine::Size SelectListPopup::tableCellSizeForIndex(engine::TableView*, ssize_t) {
    return engine::Size(260, 40);
}

ssize_t SelectListPopup::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(_rows.size());
}

engine::TableViewCell* SelectListPopup::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    // A reused cell still holds its former row, so it is emptied before the new item goes in.
    engine::TableViewCell* cell = table->dequeueCell();
    if (cell)
        cell->removeAllChildren();
    else
        cell = engine::TableViewCell::create();
    if (idx < 0 || static_cast<std::size_t>(idx) >= _rows.size()) return cell;
    const auto row = static_cast<std::size_t>(idx);
    PrinceGallerySelectItem* item = PrinceGallerySelectItem::createFromFile();
    if (!item) return cell;
    item->setTag(rowTag(row));
    item->setPositionX((table->getViewSize().width - item->getContentSize().width) / 2);
    cell->addChild(item);
    // The text goes in before the mark is worked out, because isRowSelected compares the item's
    // text. In a one-row list both flags are true.
    item->setDispData(_rows[row], idx == 0, row + 1 == _rows.size());
    item->setSelected(isRowSelected(row, *item));
    return cell;
}

bool SelectListPopup::isRowSelected(std::size_t, const PrinceGallerySelectItem& item) const {
    // The mark follows the text, not the position, so rows with equal text are marked together.
    return item.getDispText() == _selected;
}

bool SelectListPopup::selectRow(engine::TableViewCell* cell) {
    PrinceGallerySelectItem* item = itemOf(cell);
    if (!item) return false;
    _selected = item->getDispText();
    return true;
}

void SelectListPopup::tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) {
    if (!selectRow(cell)) return;
    // The offset is saved and put back around the reload, so the list stays where it had been
    // scrolled, whatever reloadData does to the position.
    const engine::Vec2 offset = table->getContentOffset();
    table->reloadData();
    table->setContentOffset(offset, false);
}

void SelectListPopup::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || getIsMovePage() || (event != kTouchUpInside && event != kTouchUpOutside)) return;
    const std::string& name = button->getName();
    if (name == "_btnOk") {
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
        setIsMovePage(true); // one answer
        // The opener's answer may take the list off the screen, which holds its last reference:
        // kept until its hide has run, or both would run on a freed popup.
        engine::RefPtr<SelectListPopup> keep(this);
        answer();
        hide(0);
    } else if (handlesButton(name)) {
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
        pressButton(name);
    }
}
