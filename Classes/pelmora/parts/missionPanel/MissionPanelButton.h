#pragma once
// The button under a panel-mission sheet: an OK button on the animation screen, the notice
// button on the top screen. A click turns it off; the receiver turns it on again.
#include <functional>
#include <string>

#include "engine/layout/LayoutInterfaces.h"
#include "engine/scene/Node.h"

namespace engine {
class ControlButton;
}

class MissionPanelButton : public engine::Node,
                           public engine::LayoutMemberVariableAssigner,
                           public engine::LayoutSelectorResolver {
public:
    // Fixed to int: any value but 0 is the notice button.
    enum MissionButtonType : int { MISSION_BUTTON_OK = 0, MISSION_BUTTON_ATTENSION = 1 };
    using Callback = std::function<void(engine::ControlButton*)>;
    static constexpr const char* kLayout = "ccbi/parts/missionPanel/MissionPanelButton";

    static MissionPanelButton* create();
    static engine::Node* createButton();
    ~MissionPanelButton() override;
    const char* getTypeName() const override { return "MissionPanelButton"; }

    void onEnter() override;
    void onExit() override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void setButtonType(MissionButtonType type);
    void setButtonImage(const std::string& path);
    void setCallback(Callback callback) { _onClick = std::move(callback); }
    void setButtonEnable(bool enable);
    engine::ControlButton* getButtonObj() const { return _button.get(); }
    void onClickedButtonParts(engine::Ref* sender, unsigned int event);

private:
    engine::RefPtr<engine::ControlButton> _button;
    engine::RefPtr<engine::Node> _okNode;
    engine::RefPtr<engine::Node> _attensionNode;
    Callback _onClick;
};
