/*
 * Filters a list of names by typed text and kana rows, and reports one chosen name on closing.
 * Loading builds the items once through createDataList(). Later changes to the filters or the
 * choice end in updateList(), which picks the matching items into new rows. The rows share the
 * items with _itemDataList, so a choice survives being filtered out of view. Decision, cancel, the
 * back key and a touch outside the frame lead to close(), after which onCompletedClose() sends the
 * name in _selectedItem, or an empty string.
 */
#include "Classes/pelmora/parts/common/AbstractPrinceNameSearchPopup.h"

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/prince/PrinceNameSearchPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"

namespace {
constexpr const char* kRowOnImage = "images/ui/btn_00005.png";
constexpr const char* kRowOffImage = "images/ui/btn_00246.png";

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}
} // namespace

engine::SEL_CCControlHandler AbstractPrinceNameSearchPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                          const char* name) {
    static constexpr handlertable::Button<AbstractPrinceNameSearchPopup> kButtons[] = {
        {"pressedDecision:", &AbstractPrinceNameSearchPopup::pressedDecision},
        {"pressedCancel:", &AbstractPrinceNameSearchPopup::pressedCancel},
        {"pressedReset:", &AbstractPrinceNameSearchPopup::pressedReset},
        {"pressedRowType:", &AbstractPrinceNameSearchPopup::pressedRowType},
        {"pressedSearch:", &AbstractPrinceNameSearchPopup::pressedSearch},
    };
    // Only handlers aimed at the popup itself are looked up; a control with another target gets
    // none from here.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void AbstractPrinceNameSearchPopup::onNodeLoaded() {
    _itemDataList = createDataList();
    if (!_itemDataList.empty()) {
        // With a single item both flags land on it, and the cell then draws it as a top row.
        if (_itemDataList.front()) _itemDataList.front()->isTop = true;
        if (_itemDataList.back()) _itemDataList.back()->isLast = true;
    }
    setupListBox();
}

bool AbstractPrinceNameSearchPopup::isShown(const AbstractPrinceNameSelectItemData& item) const {
    const std::vector<StrUtil::KanaRowType> rows(_selectedKanaRowSet.begin(), _selectedKanaRowSet.end());
    return PrinceNameSearchPopup::isMatchRowAndPrefix(rows, item.kanaName, item.name, _searchText);
}

void AbstractPrinceNameSearchPopup::setupListBox() {
    // A repeated call replaces the old list. The pointer is cleared at once because the parent's
    // reference was what kept the list alive, and it stays null if "_scrollArea" is missing, which
    // makes updateList() do nothing.
    if (_listboxView) {
        _listboxView->removeFromParent();
        _listboxView = nullptr;
    }
    engine::Node* area = getObject("_scrollArea");
    if (!area) return;
    _listboxView = ListboxView<Item>::create(area->getContentSize());
    if (!_listboxView) return;
    _listboxView->setCellLoader(
        []() -> ListboxCell<Item>* { return AbstractPrinceNameSelectItem::createFromCcb(); });
    _listboxView->setCallbackOnCellTouched([this](long long, Item item) {
        // Cell touches do not pass through isAllowInput(), so the at-rest check is made here. A
        // row already chosen is ignored, because selectActionFromCell() would switch it off.
        if (!isOpenForInput() || !item || item->isSelected) return;
        playSE("11001");
        selectActionFromCell(item);
    });
    _listboxView->setScrollBarOffset(engine::Vec2(10, 0));
    _listboxView->setRows(_itemDataList);
    _listboxView->setCellCount(static_cast<long long>(_itemDataList.size()));
    _listboxView->reloadData();
    _listboxView->setScrollBarVisible(_listboxView->isNeedScrollBar());
    area->addChild(_listboxView);
    setNodeVisible("_emptyInfoNode", _itemDataList.empty());
}

void AbstractPrinceNameSearchPopup::updateList(bool keepOffset) {
    if (!_listboxView) return;
    _listboxView->forceStopScrolling(false);
    std::vector<Item> shown;
    for (const Item& item : _itemDataList) {
        if (!item) continue;
        // The end flags are cleared on hidden items too, since the ends move with the filter: of
        // A, B and C, hiding A makes B the top row.
        item->isTop = false;
        item->isLast = false;
        if (isShown(*item)) shown.push_back(item);
    }
    if (!shown.empty()) {
        shown.front()->isTop = true;
        shown.back()->isLast = true;
    }
    // Counted before the vector is moved away, and needed again below for the empty notice.
    const long long count = static_cast<long long>(shown.size());
    _listboxView->setRows(std::move(shown));
    _listboxView->setCellCount(count);
    // Read before the reload and put back after it, so choosing a row does not make the list jump.
    // Filter changes pass false, as the old position means little in a different set of rows.
    const engine::Vec2 offset = _listboxView->getContentOffset();
    engine::RefPtr<engine::Node> keep(_listboxView); // the reload happens off the stage
    engine::Node* parent = _listboxView->getParent();
    if (parent) _listboxView->removeFromParentAndCleanup(false);
    _listboxView->reloadData();
    if (parent) parent->addChild(_listboxView);
    _listboxView->setScrollBarVisible(_listboxView->isNeedScrollBar());
    if (keepOffset) _listboxView->setContentOffset(offset, false);
    setNodeVisible("_emptyInfoNode", count == 0);
}

// Toggles the items with this name and unchooses the others. With A chosen, a call for B clears A
// and makes B the _selectedItem; a second call for B leaves nothing chosen.
void AbstractPrinceNameSearchPopup::selectActionFromCell(const Item& item) {
    if (!item) return;
    const std::string name = item->name; // item may be the one unchosen below
    for (const Item& x : _itemDataList) {
        if (!x) continue;
        if (x->name == name) {
            x->isSelected = !x->isSelected;
            _selectedItem = x->isSelected ? x : Item();
        } else {
            x->isSelected = false;
        }
    }
    updateList(true);
}

void AbstractPrinceNameSearchPopup::setDefaultSelectedName(const std::string& name) {
    for (const Item& item : _itemDataList) {
        if (!item || item->name != name) continue;
        _defaultSelectedItem = item;
        // Cleared first so that the toggle in selectActionFromCell() is sure to end with the item
        // chosen. The items must be loaded by then; a name not among them changes nothing.
        item->isSelected = false;
        selectActionFromCell(item);
        return;
    }
}

void AbstractPrinceNameSearchPopup::setTitle(const std::string& title) {
    setText("_titleLabel", title);
}

void AbstractPrinceNameSearchPopup::pressedDecision(engine::Ref*, unsigned int event) {
    if (!isAllowInput(event)) return;
    playSE("11001");
    close();
}

void AbstractPrinceNameSearchPopup::pressedCancel(engine::Ref*, unsigned int event) {
    if (!isAllowInput(event)) return;
    playSE("11002");
    // Put back before close(), because onCompletedClose() takes the reported name from
    // _selectedItem. If no default was set, the name is empty.
    _selectedItem = _defaultSelectedItem;
    close();
}

void AbstractPrinceNameSearchPopup::pressedSearch(engine::Ref*, unsigned int event) {
    if (!isAllowInput(event)) return;
    auto* field = getObjectAs<engine::EditBox>("_inputField");
    if (!field) return;
    playSE("11001");
    _searchText = field->getText();
    updateList(false);
}

void AbstractPrinceNameSearchPopup::pressedRowType(engine::Ref* sender, unsigned int event) {
    if (!isAllowInput(event)) return;
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button) return;
    const int row = PrinceNameSearchPopup::kanaRowOfButton(button->getName());
    // A negative row means the button's name belongs to no kana row, so the press is dropped
    // before any sound or change.
    if (row < 0) return;
    playSE("11001");
    const auto type = static_cast<StrUtil::KanaRowType>(row);
    // insert() reports false when the row is already in the set, so a first press switches the row
    // on and a second switches it off.
    if (_selectedKanaRowSet.insert(type).second) {
        setBtnimg(button->getName(), kRowOnImage);
    } else {
        _selectedKanaRowSet.erase(type);
        setBtnimg(button->getName(), kRowOffImage);
    }
    updateList(false);
}

void AbstractPrinceNameSearchPopup::pressedReset(engine::Ref*, unsigned int event) {
    if (!isAllowInput(event)) return;
    playSE("11002");
    // The call toggles the chosen item off and empties _selectedItem while it runs, so it is given
    // a copy of the pointer. _defaultSelectedItem is kept, and a cancel after a reset still
    // reports it.
    if (_selectedItem) selectActionFromCell(Item(_selectedItem));
    _searchText.clear();
    _selectedKanaRowSet.clear();
    for (const auto& entry : PrinceNameSearchPopup::kanaRowButtonMap)
        setBtnimg(entry.first, kRowOffImage);
    updateList(false);
}

void AbstractPrinceNameSearchPopup::onTouchedOutOfFrame() {
    // Passing the button's own event type sends this through the same input gate, sound and
    // restore as the cancel button.
    pressedCancel(this, PartsBase::kTouchUpInside);
}

void AbstractPrinceNameSearchPopup::onKeyBackClicked(engine::Event*) {
    pressedCancel(this, PartsBase::kTouchUpInside);
}

void AbstractPrinceNameSearchPopup::onCompletedClose() {
    // Moved out and cleared first, so the callback runs once at most and may set a new one. The
    // name is copied before the popup leaves its parent.
    auto callback = std::move(_callbackOnClose);
    _callbackOnClose = nullptr;
    const std::string name = _selectedItem ? _selectedItem->name : std::string();
    engine::RefPtr<engine::Node> keep(this); // the callback may outlive the parent's reference
    removeFromParent();
    if (callback) callback(name);
}
