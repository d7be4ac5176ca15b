/*
 * Opens the box list through the module found on the screen the button sits on. Entering the scene
 * refreshes both that screen and the button's visibility, so a change in ownership shows at the
 * next entry.
 */
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseButton.h"

#include "Classes/pelmora/logic/PrinceWarehouseLogic.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseItem.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseModule.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"

void PrinceWarehouseButton::onEnter() {
    PartsBase::onEnter();
    // Cleared first, so that a button moved elsewhere does not keep its former screen.
    _screenLayer = nullptr;
    for (engine::Node* node = getParent(); node; node = node->getParent()) {
        if (auto* layer = dynamic_cast<PelmoraCoreLayer*>(node)) {
            _screenLayer = layer;
            break;
        }
    }
    setVisible(PrinceWarehouseLogic::isVisibleWarehouseButton());
}

void PrinceWarehouseButton::btnEvent(engine::Ref*, unsigned int event) {
    // A release outside the button counts as a press too; other events are ignored.
    if (event != kTouchUpInside && event != kTouchUpOutside) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    if (PrinceWarehouseModule* module = PrinceWarehouseModule::findOn(_screenLayer))
        module->openWarehousePopup(PrinceWarehouseItem::DISP_TYPE_JUMP, -1);
}
