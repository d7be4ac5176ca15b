/*
 * Lists the times offered and delivers the one held when the popup closes. setData() stores the
 * current time and builds the rows; a tap travels from the cell to selectActionFromCell(), which
 * replaces _selectedTime and closes. takeCloseCallback() then binds that time to the owner's
 * callback, so a close without a tap returns the time given to setData(), even a null one.
 */
#include "Classes/pelmora/Scene/hideout/popup/HideoutLifeTimeSelectPopup.h"

#include "Classes/pelmora/Scene/hideout/popup/HideoutLifeTimeSelectItem.h"
#include "Classes/pelmora/hideout/HideoutLifeTimeData.h"
#include "Classes/pelmora/parts/common/ListboxView.h"

HideoutLifeTimeSelectPopup* HideoutLifeTimeSelectPopup::create() {
    return engine::createAutoreleased<HideoutLifeTimeSelectPopup>();
}

HideoutLifeTimeSelectPopup* HideoutLifeTimeSelectPopup::createFromCcb() {
    return dynamic_cast<HideoutLifeTimeSelectPopup*>(PartsBase::loadUI(kLayout));
}

void HideoutLifeTimeSelectPopup::setData(const std::string& title,
                                         const std::vector<std::shared_ptr<HideoutLifeTimeData>>& times,
                                         std::shared_ptr<HideoutLifeTimeData> current) {
    setText("_titleLabel", title);
    // Stored before the list is built, so it is handed back even when setupListBox() returns
    // early.
    _selectedTime = std::move(current);
    setupListBox(times);
}

void HideoutLifeTimeSelectPopup::setupListBox(
    const std::vector<std::shared_ptr<HideoutLifeTimeData>>& times) {
    std::vector<std::shared_ptr<HideoutLifeTimeSelectItemData>> rows;
    // Null entries are skipped, and each row copies the hour and minute instead of sharing the
    // time object.
    for (const auto& time : times)
        if (time)
            rows.push_back(std::make_shared<HideoutLifeTimeSelectItemData>(
                HideoutLifeTimeSelectItemData{time->hour, time->minute}));
    if (rows.empty()) return;
    if (_listView) {
        _listView->removeFromParent();
        // Cleared at once, because the returns below would otherwise leave getRows() reading a
        // list that has been removed.
        _listView = nullptr;
    }
    engine::Node* area = getObject("_scrollArea");
    if (!area) return;
    using Rows = ListboxView<std::shared_ptr<HideoutLifeTimeSelectItemData>>;
    Rows* list = Rows::create(area->getContentSize());
    if (!list) return;
    // Both lambdas hold the popup as a plain pointer, so the list and its cells must not call them
    // after the popup is gone.
    list->setCellLoader([this]() -> ListboxCell<std::shared_ptr<HideoutLifeTimeSelectItemData>>* {
        HideoutLifeTimeSelectItem* cell = HideoutLifeTimeSelectItem::createFromCcb();
        if (cell) cell->selectFunction = [this](HideoutLifeTimeSelectItem* c) { selectActionFromCell(c); };
        return cell;
    });
    list->resetRows(std::move(rows));
    area->addChild(list);
    _listView = list;
}

const std::vector<std::shared_ptr<HideoutLifeTimeSelectItemData>>&
HideoutLifeTimeSelectPopup::getRows() const {
    // Static, so that the reference returned when there is no list stays valid after the call.
    static const std::vector<std::shared_ptr<HideoutLifeTimeSelectItemData>> kNone;
    return _listView ? _listView->getRows() : kNone;
}

void HideoutLifeTimeSelectPopup::selectActionFromCell(HideoutLifeTimeSelectItem* cell) {
    // A cell that was never given data has no time to choose.
    if (cell && cell->getData()) selectActionFromCell(*cell->getData());
}

void HideoutLifeTimeSelectPopup::selectActionFromCell(const HideoutLifeTimeSelectItemData& row) {
    // Outside the resting state a tap is dropped, so it can neither change the time nor ask for
    // another close.
    if (getState() != kAtRest) return;
    // A new object is made, so the time passed to setData() stays unchanged for whoever else holds
    // it.
    _selectedTime = HideoutLifeTimeData::makeShared(row.hour, row.minute);
    close();
}

std::function<void()> HideoutLifeTimeSelectPopup::takeCloseCallback() {
    auto callback = std::move(callbackOnClose);
    // A moved-from std::function has an unspecified value; clearing it makes sure the callback is
    // handed out only once.
    callbackOnClose = nullptr;
    if (!callback) return nullptr;
    // The time is captured by value, so the returned function does not need the popup to be alive.
    return [callback = std::move(callback), time = _selectedTime] { callback(time); };
}
