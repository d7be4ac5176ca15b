#pragma once
// Switches the local date notification on or off; the choice is stored only on the decision.
#include <functional>

#include "Classes/pelmora/Scene/hideout/popup/HideoutDecisionPopupBase.h"

class HideoutDatePushNotificationSettingPopup : public HideoutDecisionPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/hideout/popup/HideoutDatePushNotificationSettingPopup";
    static HideoutDatePushNotificationSettingPopup* create();
    static HideoutDatePushNotificationSettingPopup* createFromCcb();
    const char* getTypeName() const override { return "HideoutDatePushNotificationSettingPopup"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onNodeLoaded() override;
    void pressedCheck(engine::Ref* sender, unsigned int event);

    // Only after the decision.
    std::function<void()> callbackOnClose;

protected:
    void decided() override;
    std::function<void()> takeCloseCallback() override;
};
