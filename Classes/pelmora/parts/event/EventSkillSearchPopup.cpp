#include "Classes/pelmora/parts/event/EventSkillSearchPopup.h"

#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySelectItem.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/ui/ControlButton.h"

EventSkillSearchPopup* EventSkillSearchPopup::create() {
    return engine::createAutoreleased<EventSkillSearchPopup>();
}

EventSkillSearchPopup* EventSkillSearchPopup::createFromFile() {
    return dynamic_cast<EventSkillSearchPopup*>(PartsBase::loadUI(kLayout));
}

EventSkillSearchPopup::~EventSkillSearchPopup() {
    if (_tableView) {
        _tableView->setDataSource(nullptr);
        _tableView->setDelegate(nullptr);
    }
}

void EventSkillSearchPopup::onEnter() {
    PartsBase::onEnter();
    if (!_tableView) rebuild();
}

void EventSkillSearchPopup::completedAnimationSequenceNamed(const char* sequence) {
    PartsBase::completedAnimationSequenceNamed(sequence);
    if (sequence && std::string(sequence) == "end") removeFromParent();
}

void EventSkillSearchPopup::setDispData(const Events& events, long selectedId) {
    _events = events;
    _selectedId = selectedId;
    setNodeVisible("node_info", _events.empty());
    if (_tableView) rebuild();
}

void EventSkillSearchPopup::rebuild() {
    if (_tableView) {
        _tableView->setDataSource(nullptr);
        _tableView->setDelegate(nullptr);
        _tableView = nullptr;
    }
    engine::Node* area = getObject("node_scroll");
    if (!area) return;
    area->removeAllChildren();
    _tableView = engine::TableView::create(this, area->getContentSize());
    if (!_tableView) return;
    _tableView->setDelegate(this);
    _tableView->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    area->addChild(_tableView);
    _tableView->reloadData();
    setNodeVisible("node_info", _events.empty());
}

engine::Size EventSkillSearchPopup::tableCellSizeForIndex(engine::TableView*, ssize_t) {
    return engine::Size(260, 40);
}

ssize_t EventSkillSearchPopup::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(_events.size());
}

engine::TableViewCell* EventSkillSearchPopup::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    if (cell)
        cell->removeAllChildren();
    else
        cell = engine::TableViewCell::create();
    if (idx < 0 || static_cast<std::size_t>(idx) >= _events.size()) return cell;
    PrinceGallerySelectItem* item = PrinceGallerySelectItem::createFromFile();
    if (!item) return cell;
    item->setTag(kItemTag + static_cast<int>(idx));
    item->setPositionX((table->getViewSize().width - item->getContentSize().width) / 2);
    cell->addChild(item);
    const auto& [id, name] = _events[static_cast<std::size_t>(idx)];
    item->setDispData(name, idx == 0, static_cast<std::size_t>(idx) + 1 == _events.size());
    item->setSelected(id == _selectedId);
    return cell;
}

void EventSkillSearchPopup::tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) {
    if (!cell) return;
    const ssize_t idx = cell->getIdx();
    if (idx < 0 || static_cast<std::size_t>(idx) >= _events.size()) return;
    _selectedId = _events[static_cast<std::size_t>(idx)].first;
    const engine::Vec2 offset = table->getContentOffset();
    table->reloadData();
    table->setContentOffset(offset, false);
}

void EventSkillSearchPopup::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || getIsMovePage() || (event != kTouchUpInside && event != kTouchUpOutside)) return;
    const std::string& name = button->getName();
    if (name == "_btnOk") {
        PelmoraSoundManager::getInstance()->playSE("11001", false, 1.0f);
        setIsMovePage(true); // one answer
        if (_callbackOnClick) _callbackOnClick(_selectedId, _selectedId != 0);
        hide(0);
    } else if (name == "_btnReset") {
        PelmoraSoundManager::getInstance()->playSE("11001", false, 1.0f);
        _selectedId = 0;
        rebuild();
    }
}
