#include "Classes/pelmora/Scene/hideout/popup/HideoutDecisionPopupBase.h"

#include <cstring>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"

engine::SEL_CCControlHandler HideoutDecisionPopupBase::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                     const char* name) {
    if (target != this || !name) return nullptr;
    if (std::strcmp(name, "pressedDecision:") == 0)
        return cccontrol_selector(HideoutDecisionPopupBase::pressedDecision);
    if (std::strcmp(name, "pressedCancel:") == 0)
        return cccontrol_selector(HideoutDecisionPopupBase::pressedCancel);
    return nullptr;
}

void HideoutDecisionPopupBase::pressedDecision(engine::Ref* sender, unsigned int event) {
    (void)sender;
    if (!isAllowInput(event)) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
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
    pressedCancel(nullptr, PartsBase::kTouchUpInside);
}

void HideoutDecisionPopupBase::onTouchedOutOfFrame() {
    pressedCancel(nullptr, PartsBase::kTouchUpInside);
}

void HideoutDecisionPopupBase::onCompletedClose() {
    std::function<void()> callback = takeCloseCallback();
    // The parent may hold the last reference: the popup goes at the end of the frame.
    retain();
    autorelease();
    removeFromParent();
    if (callback) callback();
}
