/*
 * Sends the back key and a touch outside the frame to pressedDecision, with no sender and a
 * touch-up event.
 */
#include "Classes/pelmora/Scene/hideout/popup/HideoutDearnessFountainFullPopup.h"

#include <cstring>

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

HideoutDearnessFountainFullPopup* HideoutDearnessFountainFullPopup::create() {
    return engine::createAutoreleased<HideoutDearnessFountainFullPopup>();
}

HideoutDearnessFountainFullPopup* HideoutDearnessFountainFullPopup::createFromCcb() {
    // The cast gives null when the loaded layout is of another class.
    return dynamic_cast<HideoutDearnessFountainFullPopup*>(PartsBase::loadUI(kLayout));
}

void HideoutDearnessFountainFullPopup::onKeyBackClicked(engine::Event* event) {
    (void)event;
    pressedDecision(nullptr, PartsBase::kTouchUpInside);
}

void HideoutDearnessFountainFullPopup::onTouchedOutOfFrame() {
    pressedDecision(nullptr, PartsBase::kTouchUpInside);
}
