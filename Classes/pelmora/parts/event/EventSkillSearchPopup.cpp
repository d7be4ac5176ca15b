#include "Classes/pelmora/parts/event/EventSkillSearchPopup.h"

EventSkillSearchPopup* EventSkillSearchPopup::create() {
    return engine::createAutoreleased<EventSkillSearchPopup>();
}

EventSkillSearchPopup* EventSkillSearchPopup::createFromFile() {
    return dynamic_cast<EventSkillSearchPopup*>(PartsBase::loadUI(kLayout));
}

void EventSkillSearchPopup::setDispData(const Events& events, long selectedId) {
    _events = events;
    _rows.clear();
    for (const auto& entry : _events)
        _rows.push_back(entry.second);
    _selectedId = selectedId;
    setNodeVisible("node_info", _events.empty());
    if (_tableView) rebuild();
}

bool EventSkillSearchPopup::isRowSelected(std::size_t row, const PrinceGallerySelectItem&) const {
    return _events[row].first == _selectedId;
}

bool EventSkillSearchPopup::selectRow(engine::TableViewCell* cell) {
    if (!cell) return false;
    const ssize_t idx = cell->getIdx();
    if (idx < 0 || static_cast<std::size_t>(idx) >= _events.size()) return false;
    _selectedId = _events[static_cast<std::size_t>(idx)].first;
    return true;
}

void EventSkillSearchPopup::answer() {
    if (_callbackOnClick) _callbackOnClick(_selectedId, _selectedId != 0);
}

void EventSkillSearchPopup::pressButton(const std::string&) {
    _selectedId = 0;
    rebuild();
}
