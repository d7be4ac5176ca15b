#pragma once
// One panel of a panel-mission sheet: the mission text and reward picture, the cleared look,
// the clear animation of a newly cleared mission and a tap on the panel.
#include <functional>
#include <string>

#include "Classes/zelklib/layer/CoreCCBNode.h"

class MissionPanelParts : public CoreCCBNode {
public:
    // Fixed to int: a value outside the three is stored as it came and builds no child.
    enum MissionPanelState : int {
        PANEL_STATE_NOT_CLEAR = 0,
        PANEL_STATE_NEW_CLEAR = 1,
        PANEL_STATE_CLEAR = 2
    };
    using SelectCallback = std::function<void(MissionPanelParts*)>;
    static constexpr const char* kClearLayout = "ccbi/parts/missionPanel/ClearPanelParts";
    static constexpr int kPanelTag = 101;
    static constexpr int kClearTag = 102;

    static MissionPanelParts* create();
    ~MissionPanelParts() override;
    const char* getTypeName() const override { return "MissionPanelParts"; }

    void onEnter() override;
    void onExit() override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    bool onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) override { return false; }
    void completedAnimationSequenceNamed(const char* name) override;

    void setPanelView(MissionPanelState state);
    void setMissionTitle(const std::string& text);
    // A plain file name under "images/ui/"; one that would leave the folder is refused.
    void setRewardImage(const std::string& name);
    void setGetImage();
    void startClearAnimation();
    void setCallbackOnSelect(SelectCallback callback) { _onSelect = std::move(callback); }
    void setCallBackCompleteClearAnime(std::function<void()> callback) { _onClearDone = std::move(callback); }
    void onClickedSelectButton(engine::Ref* sender, unsigned int event);
    MissionPanelState getState() const { return _state; }

private:
    MissionPanelState _state = PANEL_STATE_NOT_CLEAR;
    SelectCallback _onSelect;
    std::function<void()> _onClearDone;
};
