/*
 * Adds the sort by level to the shared search popup, which handles the other buttons and most of
 * the drawing. This class contributes only the button's handler and the name of the node that
 * marks the sort.
 */
#include "Classes/pelmora/Scene/hideout/popup/HideoutPrinceSearchPopup.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"

#include <cstring>

HideoutPrinceSearchPopup* HideoutPrinceSearchPopup::create() {
    return engine::createAutoreleased<HideoutPrinceSearchPopup>();
}

HideoutPrinceSearchPopup* HideoutPrinceSearchPopup::createFromCcb() {
    return dynamic_cast<HideoutPrinceSearchPopup*>(PartsBase::loadUI(kLayout));
}

engine::SEL_CCControlHandler HideoutPrinceSearchPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                     const char* name) {
    static constexpr handlertable::Button<HideoutPrinceSearchPopup> kButtons[] = {
        {"pressedPrinceLevelSort:", &HideoutPrinceSearchPopup::pressedPrinceLevelSort},
    };
    if (target == this) {
        // Only a match ends the lookup here; anything else goes on to the common buttons.
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return HideoutSearchPopupCommon::onResolveCCBCCControlSelector(target, name);
}

void HideoutPrinceSearchPopup::pressedPrinceLevelSort(engine::Ref*, unsigned int event) {
    chooseSecondSort(event);
}

void HideoutPrinceSearchPopup::updateView() {
    // Nothing else to draw: unlike the item search, this popup has no check mark.
    drawCommon("_princeLevelSortOn");
}
