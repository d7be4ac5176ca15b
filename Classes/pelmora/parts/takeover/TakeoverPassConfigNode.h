#pragma once
// The transfer password setting panel: the own account id, the password typed masked
// or in plain characters, checked against the transfer password rules, registered on
// the server, and sent to the own mail application. A set password can be set again.
#include <string>

#include "Classes/pelmora/parts/takeover/TakeoverIntegratedNode.h"
#include "engine/ui/EditBox.h"

namespace engine {
class ControlButton;
class Sprite;
} // namespace engine
namespace testsupport {
struct TestAccess;
}

class TakeoverPassConfigNode : public TakeoverIntegratedNode, public engine::EditBoxDelegate {
public:
    static constexpr const char* kInputErrorPopup = "pelmora-popup-inputErrorPopup";
    static constexpr const char* kPasswordSetPopup = "pelmora-popup-passwordSetPopup";

    const char* getTypeName() const override { return "TakeoverPassConfigNode"; }
    ~TakeoverPassConfigNode() override;

    // The error text of a password, empty when it is acceptable.
    static std::string validatePassword(const std::string& password);
    void updatePasswordPartsVisibility();

    void onEnter() override;
    void initViews() override;
    void reloadViews() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxEditingDidEnd(engine::EditBox*) override {}
    void editBoxReturn(engine::EditBox*) override {}
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onClickedSettingButton(engine::Ref* sender, unsigned int event);
    void onClickedSendMailButton(engine::Ref* sender, unsigned int event);

private:
    friend struct testsupport::TestAccess;
    void onClickedPassDispButton(engine::Ref* sender, unsigned int event);
    void showMode();

    engine::Label* _accountIdLabel = nullptr;       // retained
    engine::Label* _passwordLabel = nullptr;        // retained
    engine::Node* _configNode = nullptr;            // retained
    engine::Node* _reconfigNode = nullptr;          // retained
    engine::EditBox* _inputField = nullptr;         // retained
    engine::EditBox* _inputFieldViewPass = nullptr; // retained
    engine::ControlButton* _passDispBtn = nullptr;  // retained
    engine::Sprite* _passCheckSprite = nullptr;     // retained
    bool _isPassDisp = false;
    bool _isReconfig = false;
    std::string _registeredPassword;
};
