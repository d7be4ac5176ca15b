/*
 * Keeps the events and the chosen id behind a selectable list. setDispData fills the rows,
 * selectRow changes the choice, pressButton clears it, and answer reports it to the callback.
 */
#include "Classes/pelmora/parts/event/EventSkillSearchPopup.h"

#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySelectItem.h"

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
    // Before the table exists there is nothing to rebuild; the stored rows and id are enough.
    if (_tableView) rebuild();
}

bool EventSkillSearchPopup::isRowSelected(std::size_t row, const PrinceGallerySelectItem&) const {
    // Relies on _rows and _events having the same order, as setDispData builds them.
    return _events[row].first == _selectedId;
}

bool EventSkillSearchPopup::selectRow(engine::TableViewCell* cell) {
    // By the row's text: of two events of one name, the first is chosen.
    PrinceGallerySelectItem* item = itemOf(cell);
    if (!item) return false;
    const std::string text = item->getDispText();
    for (const auto& [id, name] : _events) {
        if (name != text) continue;
        _selectedId = id;
        return true;
    }
    return false;
}

void EventSkillSearchPopup::answer() {
    // Id 0 stands for no choice: after a reset the callback gets (0, false), after choosing id 7
    // it gets (7, true).
    if (_callbackOnClick) _callbackOnClick(_selectedId, _selectedId != 0);
}

void EventSkillSearchPopup::pressButton(const std::string&) {
    // The rows shown lose their mark where they are: the list keeps its place.
    _selectedId = 0;
    if (!_tableView) return;
    for (ssize_t i = 0; i < numberOfCellsInTableView(_tableView); ++i)
        if (PrinceGallerySelectItem* item = itemOf(_tableView->cellAtIndex(i))) item->setSelected(false);
}
