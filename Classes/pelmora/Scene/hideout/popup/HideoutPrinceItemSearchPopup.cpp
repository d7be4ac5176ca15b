/*
 * Adds a sort by count and an "only held" check to the shared search popup. Button names are
 * looked up here first and then in HideoutSearchPopupCommon. The check changes _parameter, and
 * updateView() redraws from it, so the view holds no state of its own.
 */
#include "Classes/pelmora/Scene/hideout/popup/HideoutPrinceItemSearchPopup.h"

#include <cstring>

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"

HideoutPrinceItemSearchPopup* HideoutPrinceItemSearchPopup::create() {
    return engine::createAutoreleased<HideoutPrinceItemSearchPopup>();
}

HideoutPrinceItemSearchPopup* HideoutPrinceItemSearchPopup::createFromCcb() {
    return dynamic_cast<HideoutPrinceItemSearchPopup*>(PartsBase::loadUI(kLayout));
}

engine::SEL_CCControlHandler HideoutPrinceItemSearchPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                         const char* name) {
    static constexpr handlertable::Button<HideoutPrinceItemSearchPopup> kButtons[] = {
        {"pressedCountSort:", &HideoutPrinceItemSearchPopup::pressedCountSort},
        {"pressedCheck:", &HideoutPrinceItemSearchPopup::pressedCheck},
    };
    if (target == this) {
        // A name not found here falls through to the common buttons.
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return HideoutSearchPopupCommon::onResolveCCBCCControlSelector(target, name);
}

void HideoutPrinceItemSearchPopup::pressedCountSort(engine::Ref*, unsigned int event) {
    // Count is this popup's second sort; the prince search uses the same shared method for its
    // level sort.
    chooseSecondSort(event);
}

void HideoutPrinceItemSearchPopup::pressedCheck(engine::Ref*, unsigned int event) {
    // Tested first, so a refused event neither plays the sound nor flips the filter.
    if (!isAllowInput(event)) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    _parameter.hasOnly = !_parameter.hasOnly;
    // The mark changes only through this redraw, so it has to follow the flip.
    updateView();
}

void HideoutPrinceItemSearchPopup::updateView() {
    // The shared drawing is told which node marks the second sort, as that name differs between
    // popups.
    drawCommon("_countSortOn");
    setNodeVisible("_checkSprite", _parameter.hasOnly);
}
