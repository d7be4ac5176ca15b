/*
 * Uses the visibility of the check sprite as the pending setting. Loading copies the stored value
 * into the sprite, each press flips the sprite, and decided() writes its state back. Leaving any
 * other way changes nothing in HideoutWork.
 */
#include "Classes/pelmora/Scene/hideout/popup/HideoutDatePushNotificationSettingPopup.h"

#include <cstring>

#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"

HideoutDatePushNotificationSettingPopup* HideoutDatePushNotificationSettingPopup::create() {
    return engine::createAutoreleased<HideoutDatePushNotificationSettingPopup>();
}

HideoutDatePushNotificationSettingPopup* HideoutDatePushNotificationSettingPopup::createFromCcb() {
    return dynamic_cast<HideoutDatePushNotificationSettingPopup*>(PartsBase::loadUI(kLayout));
}

engine::SEL_CCControlHandler
HideoutDatePushNotificationSettingPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                       const char* name) {
    static constexpr handlertable::Button<HideoutDatePushNotificationSettingPopup> kButtons[] = {
        {"pressedCheck:", &HideoutDatePushNotificationSettingPopup::pressedCheck},
    };
    // The check button is looked up here first; other names, such as those of the decision and
    // cancel, are left to the base class.
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return HideoutDecisionPopupBase::onResolveCCBCCControlSelector(target, name);
}

void HideoutDatePushNotificationSettingPopup::onNodeLoaded() {
    setNodeVisible("_checkSprite", HideoutWork::getDatePushEnabled());
}

void HideoutDatePushNotificationSettingPopup::pressedCheck(engine::Ref* sender, unsigned int event) {
    (void)sender;
    if (!isAllowInput(event)) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    setNodeVisible("_checkSprite", !getNodeVisible("_checkSprite"));
}

// The sprite is the only record of the choice, so it must not be hidden or shown for any other
// reason before this runs.
void HideoutDatePushNotificationSettingPopup::decided() {
    HideoutWork::setDatePushEnabled(getNodeVisible("_checkSprite"));
}

// The callback is taken out of the member in both cases, but returned only after a decision. On a
// cancel it is dropped without being called.
std::function<void()> HideoutDatePushNotificationSettingPopup::takeCloseCallback() {
    std::function<void()> callback = std::move(callbackOnClose);
    callbackOnClose = nullptr;
    return _isDecided ? callback : nullptr;
}
