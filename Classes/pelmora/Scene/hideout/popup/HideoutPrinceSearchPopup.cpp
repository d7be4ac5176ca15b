#include "Classes/pelmora/Scene/hideout/popup/HideoutPrinceSearchPopup.h"

#include <cstring>

HideoutPrinceSearchPopup* HideoutPrinceSearchPopup::create() {
    return engine::createAutoreleased<HideoutPrinceSearchPopup>();
}

HideoutPrinceSearchPopup* HideoutPrinceSearchPopup::createFromCcb() {
    return dynamic_cast<HideoutPrinceSearchPopup*>(PartsBase::loadUI(kLayout));
}

engine::SEL_CCControlHandler HideoutPrinceSearchPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                     const char* name) {
    if (target == this && name && std::strcmp(name, "pressedPrinceLevelSort:") == 0)
        return cccontrol_selector(HideoutPrinceSearchPopup::pressedPrinceLevelSort);
    return HideoutSearchPopupCommon::onResolveCCBCCControlSelector(target, name);
}

void HideoutPrinceSearchPopup::pressedPrinceLevelSort(engine::Ref*, unsigned int event) {
    chooseSecondSort(event);
}

void HideoutPrinceSearchPopup::updateView() {
    drawCommon("_princeLevelSortOn");
}
