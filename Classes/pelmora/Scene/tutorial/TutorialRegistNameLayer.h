#pragma once
// The tutorial's name screen (SCENE_TUTORIAL_REGIST_NAME): the player's nickname and the heroine's name,
// checked here and sent once. An account that has already sent its names in this run of
// the tutorial goes straight back to the tutorial base.
#include <string>

#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/base/Ref.h"

class ConfigTutorialRegistName;
namespace engine {
class ControlButton;
class EditBox;
} // namespace engine
namespace testsupport {
struct TestAccess;
}

class TutorialRegistNameLayer : public PelmoraCoreLayer {
public:
    static TutorialRegistNameLayer* create();
    ~TutorialRegistNameLayer() override;
    const char* getTypeName() const override { return "TutorialRegistNameLayer"; }

    void onEnter() override;
    void onExit() override;
    void keyBackClicked(engine::Event*) override {}
    using PelmoraCoreLayer::onAssignCCBMemberVariable;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;

    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    bool isSending() const { return _sending; }

private:
    friend struct testsupport::TestAccess;

    // The text key of the refusal of a name, or empty when it may be sent.
    static std::string checkName(const std::string& name);
    void showRefusal(const std::string& textKey);
    void setOkEnabled(bool enabled);

    engine::EditBox* _nicknameField = nullptr;      // retained while bound
    engine::EditBox* _characterNameField = nullptr; // retained while bound
    engine::ControlButton* _okButton = nullptr;     // retained while bound
    engine::RefPtr<ConfigTutorialRegistName> _request;
    bool _sending = false;
};
