#pragma once
// One panel of a panel-mission sheet: the mission text and reward picture, the cleared look,
// the clear animation of a newly cleared mission and a tap on the panel.
#include <functional>
#include <string>

#include "Classes/zelklib/layer/CoreCCBNode.h"

class MissionPanelParts : public CoreCCBNode {
public:
    enum MissionPanelState { PANEL_STATE_NOT_CLEAR = 0, PANEL_STATE_NEW_CLEAR = 1, PANEL_STATE_CLEAR = 2 };
    using SelectCallback = std::function<void(MissionPanelParts*)>;
    static constexpr const char* kPanelLayout = "ccbi/parts/missionPanel/MissionPanelParts";
    static constexpr const char* kClearLayout = "ccbi/parts/missionPanel/ClearPanelParts";
    static constexpr const char* kGetImage = "images/ui/txt_00026.png";
    static constexpr int kPanelTag = 101;
    static constexpr int kClearTag = 102;

    static MissionPanelParts* create();
    const char* getTypeName() const override { return "MissionPanelParts"; }

    void completedAnimationSequenceNamed(const char* name) override;

    void setPanelView(int state);
    void setMissionTitle(const std::string& text);
    // A plain file name under "images/ui/"; one that would leave the folder is refused.
    void setRewardImage(const std::string& name);
    void setGetImage();
    void startClearAnimation();
    void setCallbackOnSelect(SelectCallback callback) { _onSelect = std::move(callback); }
    void setCallBackCompleteClearAnime(std::function<void()> callback) { _onClearDone = std::move(callback); }
    void onClickedSelectButton(engine::Ref* sender, unsigned int event);
    int getState() const { return _state; }

private:
    int _state = PANEL_STATE_NOT_CLEAR;
    SelectCallback _onSelect;
    std::function<void()> _onClearDone;
};
