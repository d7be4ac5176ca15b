/*
 * Declares the popup that holds a device change's result until it is shown. The opener creates it,
 * passes the values and both callbacks through the setters, and lets it enter the scene, where
 * onEnter copies the values to the labels. The callbacks receive the popup, so one function can
 * act on it without keeping its own pointer.
 */
#pragma once
// The outcome of a device change: the taken-over account's nickname, level and paid
// coins; start leads back to the title.
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

namespace engine {
class Label;
}

class ChangeDeviceSuccessPopup : public PelmoraPopupBase {
public:
    using Callback = std::function<void(ChangeDeviceSuccessPopup*)>;
    static constexpr const char* kLayout = "ccbi/parts/startup/ChangeDeviceSuccessPopup";
    static constexpr const char* kSource = "Classes/pelmora/parts/startup/ChangeDeviceSuccessPopup";

    static ChangeDeviceSuccessPopup* createPopup();
    ~ChangeDeviceSuccessPopup() override;
    const char* getTypeName() const override { return "ChangeDeviceSuccessPopup"; }

    // Shows what the setters stored up to this moment. A setter called later changes only the
    // field, and the label follows at the next entry.
    void onEnter() override;
    void setCallBackOnStart(Callback callback) { _onStart = std::move(callback); }
    void setCallBackOnBack(Callback callback) { _onBack = std::move(callback); }
    void setNickName(const std::string& name) { _nickName = name; }
    void setLevel(int level) { _level = level; }
    void setCoins(int coins) { _coins = coins; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onClickedStartButton(engine::Ref* sender, unsigned int event);
    void onClickedBackButton(engine::Ref* sender, unsigned int event);

private:
    Callback _onStart;
    Callback _onBack;
    std::string _nickName;
    int _level = 0;
    int _coins = 0;
    std::string _titleText;
    // A flag of its own rather than a test for an empty _titleText, because the layout's text may
    // itself be empty.
    bool _titleTextTaken = false;
    engine::Label* _titleLabel = nullptr; // retained
    engine::Label* _rank = nullptr;       // retained
    engine::Label* _stone = nullptr;      // retained
};
