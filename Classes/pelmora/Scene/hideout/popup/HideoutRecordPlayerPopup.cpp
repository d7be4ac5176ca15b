/*
 * Turns the enabled room music into rows, marks the one in use and lets taps move that mark. The
 * rows, the list view and _selectedItem share the same row objects through shared pointers, so a
 * flag set here is the one a cell reads. Loading builds the rows, then the selection, then the
 * list; taps lead to selectActionFromCell, which previews, and only decided writes the choice to
 * HideoutWork.
 */
#include "Classes/pelmora/Scene/hideout/popup/HideoutRecordPlayerPopup.h"

#include <algorithm>

#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/parts/hideout/HideoutListCells.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"

HideoutRecordPlayerPopup* HideoutRecordPlayerPopup::create() {
    return engine::createAutoreleased<HideoutRecordPlayerPopup>();
}

HideoutRecordPlayerPopup* HideoutRecordPlayerPopup::createFromCcb() {
    return dynamic_cast<HideoutRecordPlayerPopup*>(PartsBase::loadUI(kLayout));
}

void HideoutRecordPlayerPopup::onNodeLoaded() {
    std::vector<MHideoutBgm> masters = HideoutWork::getEnabledBgmMasterList();
    // std::sort is not stable, so rows with equal seq may come in any order among themselves.
    std::sort(masters.begin(), masters.end(),
              [](const MHideoutBgm& a, const MHideoutBgm& b) { return a.seq < b.seq; });
    _itemList.clear();
    for (const MHideoutBgm& master : masters) {
        auto row = std::make_shared<HideoutRecordPlayerItemData>();
        row->title = master.bgmName;
        row->hideoutBgmId = master.hideoutBgmId;
        row->bgmId = master.bgmId;
        _itemList.push_back(std::move(row));
    }
    // A single row gets both marks; front and back need the check, being undefined on an empty
    // list.
    if (!_itemList.empty()) {
        _itemList.front()->isTop = true;
        _itemList.back()->isLast = true;
    }
    const auto find = [this](std::int64_t id) {
        auto it = std::find_if(_itemList.begin(), _itemList.end(),
                               [id](const auto& r) { return r->hideoutBgmId == id; });
        return it == _itemList.end() ? nullptr : *it;
    };
    // The stored music comes first, then the default when the stored id is not among the rows. If
    // neither is found, nothing starts selected.
    _selectedItem = find(HideoutWork::getHideoutBgmId());
    if (!_selectedItem) _selectedItem = find(HideoutWork::getDefaultHideoutBgmId());
    if (_selectedItem) _selectedItem->isSelected = true;
    setupListBox();
}

void HideoutRecordPlayerPopup::setupListBox() {
    if (_itemList.empty()) return;
    engine::Node* area = getObject("_scrollArea");
    auto* list = ListboxView<std::shared_ptr<HideoutRecordPlayerItemData>>::replaceIn(area, _listView);
    if (!list) return;
    list->setCellLoader([]() -> ListboxCell<std::shared_ptr<HideoutRecordPlayerItemData>>* {
        return HideoutRecordPlayerItem::createFromCcb();
    });
    list->setCallbackOnCellTouched([this](long long, std::shared_ptr<HideoutRecordPlayerItemData> row) {
        // A tap in any other state is dropped, so the choice moves only while the popup is at
        // rest.
        if (getState() == kAtRest) selectActionFromCell(row);
    });
    list->resetRows(_itemList);
    area->addChild(list);
    _listView = list;
}

void HideoutRecordPlayerPopup::selectActionFromCell(const std::shared_ptr<HideoutRecordPlayerItemData>& row) {
    if (!row) return;
    const std::string cue = row->bgmId; // the row may be one of those changed below
    for (const auto& r : _itemList) {
        if (r->bgmId == cue) {
            // A tap on the selected row turns it off again: true becomes false and _selectedItem
            // is emptied. A tap on another row clears the old mark in the else branch, so the
            // selection moves.
            r->isSelected = !r->isSelected;
            _selectedItem = r->isSelected ? r : nullptr;
        } else {
            r->isSelected = false;
        }
    }
    // The flags changed in the shared rows do not redraw anything themselves; the running cells
    // are told to read them again.
    if (_listView)
        for (engine::Node* node : _listView->getRunningCellNodes())
            if (auto* cell = dynamic_cast<HideoutRecordPlayerItem*>(node)) cell->updateSelfData();
    // With the selection turned off no new music is started.
    if (_selectedItem) PelmoraSoundManager::getInstance()->playBGM(_selectedItem->bgmId.c_str(), true);
}

void HideoutRecordPlayerPopup::decided() {
    // 0 is stored when no row is selected. While sleeping, a decision also switches off the
    // default sleeping music, even if the selection is unchanged.
    HideoutWork::setHideoutBgmId(_selectedItem ? _selectedItem->hideoutBgmId : 0);
    if (HideoutWork::isSleeping()) HideoutWork::setHideoutDefaultSleepingBgmEnable(false);
}
