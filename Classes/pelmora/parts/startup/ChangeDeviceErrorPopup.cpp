/*
 * Shows an error message with a back button, which closes the popup, plays a sound and then runs
 * the opener's callback. The popup leaves its parent when the animation sequence named "end"
 * completes. The message label comes from the layout, and every use of it allows for its absence.
 */
#include "Classes/pelmora/parts/startup/ChangeDeviceErrorPopup.h"

#include <cstring>

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/startup/StartupPopupSupport.h"
#include "Classes/pelmora/parts/startup/StartupTouch.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/2d/Label.h"

ChangeDeviceErrorPopup* ChangeDeviceErrorPopup::createFromFile() {
    return startuppopup::createFromLayout<ChangeDeviceErrorPopup>(kLayout);
}

ChangeDeviceErrorPopup::~ChangeDeviceErrorPopup() {
    startup::releaseMember(_cautionLabel);
}

// Does nothing without the label; a null message clears the text.
void ChangeDeviceErrorPopup::disp(const char* message) {
    if (!_cautionLabel) return;
    _cautionLabel->setDimensions(kTextWidth, 0.f);
    _cautionLabel->setString(message ? message : "");
}

std::string ChangeDeviceErrorPopup::getMessage() const {
    return _cautionLabel ? _cautionLabel->getString() : std::string();
}

void ChangeDeviceErrorPopup::onClickedBackButton(engine::Ref*, unsigned int) {
    // Keeps the popup alive to the end of the handler, since closing it or running the callback
    // may drop the last other reference.
    engine::RefPtr<ChangeDeviceErrorPopup> self(this);
    close();
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    // Run from a copy, so the callback may replace _onBack while it is running.
    auto callback = _onBack;
    if (callback) callback();
}

void ChangeDeviceErrorPopup::completedAnimationSequenceNamed(const char* sequence) {
    if (sequence && std::strcmp(sequence, "end") == 0) {
        removeFromParent();
        // Returns at once because the removal may have destroyed the popup, so no member or base
        // call may follow.
        return;
    }
    PelmoraPopupBase::completedAnimationSequenceNamed(sequence);
}

bool ChangeDeviceErrorPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                       engine::Node* node) {
    if (target == this && name && std::strcmp(name, "_cautionLabel") == 0) {
        if (!startup::bindMember(_cautionLabel, node))
            layoutmembers::reportAssertion(kSource, __LINE__, __func__);
        // The name counts as handled even when the binding failed and was reported, so the base is
        // not asked about it; _cautionLabel may then be null, which disp and getMessage check for.
        return true;
    }
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler ChangeDeviceErrorPopup::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                   const char* name) {
    static constexpr handlertable::Button<ChangeDeviceErrorPopup> kButtons[] = {
        {"onClickedBackButton", &ChangeDeviceErrorPopup::onClickedBackButton},
    };
    return handlertable::find(kButtons, name);
}
