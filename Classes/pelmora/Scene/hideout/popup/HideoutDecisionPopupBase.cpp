/*
 * Carries a two-button popup from the press to the owner's callback. Layout selectors lead to
 * pressedDecision or pressedCancel, which record the answer in _isDecided and start the close.
 * When the close completes, the derived class's takeCloseCallback supplies what is to run next.
 */
#include "Classes/pelmora/Scene/hideout/popup/HideoutDecisionPopupBase.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutPopupPrince.h"

#include <cstring>

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"

engine::SEL_CCControlHandler HideoutDecisionPopupBase::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                     const char* name) {
    static constexpr handlertable::Button<HideoutDecisionPopupBase> kButtons[] = {
        {"pressedDecision:", &HideoutDecisionPopupBase::pressedDecision},
        {"pressedCancel:", &HideoutDecisionPopupBase::pressedCancel},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

engine::SEL_CCControlHandler HideoutDecisionPopupBase::resolveDecisionOnly(engine::Ref* target,
                                                                           const char* name) {
    static constexpr handlertable::Button<HideoutDecisionPopupBase> kButtons[] = {
        {"pressedDecision:", &HideoutDecisionPopupBase::pressedDecision},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void HideoutDecisionPopupBase::pressedDecision(engine::Ref* sender, unsigned int event) {
    (void)sender;
    // Input that is not allowed leaves before the sound, the flag and the close.
    if (!isAllowInput(event)) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    // The flag is set before decided() and close(), so both the derived class's hook and its
    // takeCloseCallback can rely on it.
    _isDecided = true;
    decided();
    close();
}

void HideoutDecisionPopupBase::pressedCancel(engine::Ref* sender, unsigned int event) {
    (void)sender;
    if (!isAllowInput(event)) return;
    PelmoraSoundManager::getInstance()->playSE(cancelSound(), false, 0.0f);
    _isDecided = false;
    close();
}

void HideoutDecisionPopupBase::onKeyBackClicked(engine::Event* event) {
    (void)event;
    // The touch-up event makes the key pass the same input check as the button.
    pressedCancel(nullptr, PartsBase::kTouchUpInside);
}

void HideoutDecisionPopupBase::onTouchedOutOfFrame() {
    pressedCancel(nullptr, PartsBase::kTouchUpInside);
}

// The callback is taken from the popup before leaveThenCall starts, so running it does not depend
// on the popup's own fields.
void HideoutDecisionPopupBase::onCompletedClose() {
    hideoutpopup::leaveThenCall(this, takeCloseCallback());
}
