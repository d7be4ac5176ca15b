/*
 * Lists the names of newly released furniture and records each piece as shown. The work is split
 * over two steps: init gathers the rows and saves the marks, and onNodeLoaded builds the list view
 * from those rows, so the data must be there first. The button, a touch outside the frame and the
 * back key all run through pressedDecision, and the end of the close hands callbackOnClose on
 * once.
 */
#include "Classes/pelmora/Scene/hideout/popup/HideoutReleasedFurnitureListPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutPopupPrince.h"

#include <cstring>

#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/hideout/HideoutListCells.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"

HideoutReleasedFurnitureListPopup* HideoutReleasedFurnitureListPopup::create() {
    return engine::createAutoreleased<HideoutReleasedFurnitureListPopup>();
}

HideoutReleasedFurnitureListPopup* HideoutReleasedFurnitureListPopup::createFromCcb() {
    return dynamic_cast<HideoutReleasedFurnitureListPopup*>(PartsBase::loadUI(kLayout));
}

bool HideoutReleasedFurnitureListPopup::init() {
    // Nothing is marked as shown when the base fails to start, so the pieces stay on offer.
    if (!AbstractPopupBase::init()) return false;
    setupData();
    return true;
}

void HideoutReleasedFurnitureListPopup::setupData() {
    _itemList.clear();
    for (const MHideoutFurniture& row : HideoutWork::getNewReleasedFurnitureList()) {
        auto data = std::make_shared<HideoutReleasedFurnitureListCellData>();
        data->furnitureName = row.furnitureName;
        _itemList.push_back(std::move(data));
        // Two separate records are kept. A piece whose needItemId is in the item table goes to the
        // required-item record; one whose id is not there goes to the dearness-level record.
        if (MItemDao::isById(row.needItemId))
            HideoutWork::saveIsShownRequiredItemFurniture(row.hideoutFurnitureId, row.displayFurnitureId);
        else
            HideoutWork::saveReleasedFurnitureByDearnessLevel(row.hideoutFurnitureId, row.displayFurnitureId);
    }
}

engine::SEL_CCControlHandler
HideoutReleasedFurnitureListPopup::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    static constexpr handlertable::Button<HideoutReleasedFurnitureListPopup> kButtons[] = {
        {"pressedDecision:", &HideoutReleasedFurnitureListPopup::pressedDecision},
    };
    // Only buttons bound to this popup are answered; another target gets null.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void HideoutReleasedFurnitureListPopup::onNodeLoaded() {
    setupScrollView();
}

void HideoutReleasedFurnitureListPopup::setupScrollView() {
    // With no rows the scroll area is left as the layout made it and _listView stays null.
    if (_itemList.empty()) return;
    engine::Node* area = getObject("_scrollArea");
    using Row = std::shared_ptr<HideoutReleasedFurnitureListCellData>;
    auto* list = ListboxView<Row>::replaceIn(area, _listView);
    if (!list) return;
    _listView = list;
    list->setCellLoader(
        []() -> ListboxCell<Row>* { return HideoutReleasedFurnitureListCell::createFromCcb(); });
    list->resetRows(_itemList);
    area->addChild(list);
    // Asked only after the rows are in the list and the list is in its area. When no bar is
    // needed, scrolling is switched off along with it, so a short list stays still.
    if (!list->isNeedScrollBar()) {
        list->setScrollBarVisible(false);
        list->setScrollEnable(false);
    }
}

void HideoutReleasedFurnitureListPopup::pressedDecision(engine::Ref*, unsigned int event) {
    if (!isAllowInput(event)) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    close();
}

void HideoutReleasedFurnitureListPopup::onTouchedOutOfFrame() {
    // Passes the event of a finished press, so this way out meets the same input check and plays
    // the same sound as the button.
    pressedDecision(nullptr, PartsBase::kTouchUpInside);
}

void HideoutReleasedFurnitureListPopup::onKeyBackClicked(engine::Event*) {
    pressedDecision(nullptr, PartsBase::kTouchUpInside);
}

void HideoutReleasedFurnitureListPopup::onCompletedClose() {
    // The callback is moved to a local, so it no longer depends on the popup's member while the
    // popup leaves. A moved-from std::function has no defined content, hence the explicit reset.
    std::function<void()> callback = std::move(callbackOnClose);
    callbackOnClose = nullptr;
    hideoutpopup::leaveThenCall(this, std::move(callback));
}
