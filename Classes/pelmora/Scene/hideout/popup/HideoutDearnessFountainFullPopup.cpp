#include "Classes/pelmora/Scene/hideout/popup/HideoutDearnessFountainFullPopup.h"

#include <cstring>

#include "Classes/pelmora/parts/common/PartsBase.h"

HideoutDearnessFountainFullPopup* HideoutDearnessFountainFullPopup::create() {
    return engine::createAutoreleased<HideoutDearnessFountainFullPopup>();
}

HideoutDearnessFountainFullPopup* HideoutDearnessFountainFullPopup::createFromCcb() {
    return dynamic_cast<HideoutDearnessFountainFullPopup*>(PartsBase::loadUI(kLayout));
}

engine::SEL_CCControlHandler
HideoutDearnessFountainFullPopup::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    // Only the OK button.
    if (target == this && name && std::strcmp(name, "pressedDecision:") == 0)
        return cccontrol_selector(HideoutDecisionPopupBase::pressedDecision);
    return nullptr;
}

void HideoutDearnessFountainFullPopup::onKeyBackClicked(engine::Event* event) {
    (void)event;
    pressedDecision(nullptr, PartsBase::kTouchUpInside);
}

void HideoutDearnessFountainFullPopup::onTouchedOutOfFrame() {
    pressedDecision(nullptr, PartsBase::kTouchUpInside);
}

std::function<void()> HideoutDearnessFountainFullPopup::takeCloseCallback() {
    std::function<void()> callback = std::move(callbackOnClose);
    callbackOnClose = nullptr;
    return callback;
}
