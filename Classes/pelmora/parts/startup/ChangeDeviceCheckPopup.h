#pragma once
// The device change entry: the other device's account id and its transfer password,
// typed masked or in plain characters; OK shows only when both are filled.
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/ui/EditBox.h"

namespace engine {
class ControlButton;
class Scale9Sprite;
class Sprite;
} // namespace engine

class ChangeDeviceCheckPopup : public PelmoraPopupBase, public engine::EditBoxDelegate {
public:
    using Callback = std::function<void(ChangeDeviceCheckPopup*)>;
    static constexpr const char* kLayout = "ccbi/parts/startup/ChangeDeviceCheckPopup2";
    static constexpr const char* kSource = "Classes/pelmora/parts/startup/ChangeDeviceCheckPopup";

    static ChangeDeviceCheckPopup* createPopup();
    ~ChangeDeviceCheckPopup() override;
    const char* getTypeName() const override { return "ChangeDeviceCheckPopup"; }

    void onEnter() override;
    void setCallBackOnOk(Callback callback) { _onOk = std::move(callback); }
    void setCallBackOnBack(Callback callback) { _onBack = std::move(callback); }
    void setCallBackRadio(Callback callback) { _onRadio = std::move(callback); }

    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    void editBoxReturn(engine::EditBox* box) override;
    void updatePasswordPartsVisibility();
    void updateButton();

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void onClickedBackButton(engine::Ref* sender, unsigned int event);
    void onClickedRadioButton(engine::Ref* sender, unsigned int event);

    // The typed account id, and the password as sent (the plain field's text).
    std::string getAccountText() const;
    std::string getPasswordText() const;

private:
    Callback _onOk;
    Callback _onBack;
    Callback _onRadio;
    bool _isPassDisp = false;
    engine::EditBox* _accountField = nullptr;          // retained
    engine::EditBox* _passField = nullptr;             // retained
    engine::EditBox* _passwordModePassField = nullptr; // retained
    engine::ControlButton* _okButton = nullptr;        // retained
    engine::ControlButton* _radioButton = nullptr;     // retained
    engine::Scale9Sprite* _noEnableOkButton = nullptr; // retained
    engine::Sprite* _checkedImage = nullptr;           // retained
};
