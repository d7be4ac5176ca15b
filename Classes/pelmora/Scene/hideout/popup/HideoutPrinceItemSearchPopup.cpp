#include "Classes/pelmora/Scene/hideout/popup/HideoutPrinceItemSearchPopup.h"

#include <cstring>

#include "Classes/pelmora/sound/PelmoraSoundManager.h"

HideoutPrinceItemSearchPopup* HideoutPrinceItemSearchPopup::create() {
    return engine::createAutoreleased<HideoutPrinceItemSearchPopup>();
}

HideoutPrinceItemSearchPopup* HideoutPrinceItemSearchPopup::createFromCcb() {
    return dynamic_cast<HideoutPrinceItemSearchPopup*>(PartsBase::loadUI(kLayout));
}

engine::SEL_CCControlHandler HideoutPrinceItemSearchPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                         const char* name) {
    if (target == this && name && std::strcmp(name, "pressedCountSort:") == 0)
        return cccontrol_selector(HideoutPrinceItemSearchPopup::pressedCountSort);
    if (target == this && name && std::strcmp(name, "pressedCheck:") == 0)
        return cccontrol_selector(HideoutPrinceItemSearchPopup::pressedCheck);
    return HideoutSearchPopupCommon::onResolveCCBCCControlSelector(target, name);
}

void HideoutPrinceItemSearchPopup::pressedCountSort(engine::Ref*, unsigned int event) {
    chooseSecondSort(event);
}

void HideoutPrinceItemSearchPopup::pressedCheck(engine::Ref*, unsigned int event) {
    if (!isAllowInput(event)) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    _parameter.hasOnly = !_parameter.hasOnly;
    updateView();
}

void HideoutPrinceItemSearchPopup::updateView() {
    drawCommon("_countSortOn");
    setNodeVisible("_checkSprite", _parameter.hasOnly);
}
