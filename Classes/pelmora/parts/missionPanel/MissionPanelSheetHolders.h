#pragma once
// The holders that set the panel sheet up for each panel screen: tappable panels with the
// notice button and the complete reward on the top screen; clear animations with a hidden
// OK button on the animation screen.
#include <functional>

#include "Classes/zelklib/layer/CoreCCBNode.h"

class MissionPanelRewardParts;
class MissionPanelSheetParts;
class PelmoraCoreLayer;
namespace engine {
class ControlButton;
}

class MissionPanelTopParts : public CoreCCBNode {
public:
    static MissionPanelTopParts* create();
    ~MissionPanelTopParts() override;
    const char* getTypeName() const override { return "MissionPanelTopParts"; }

    void onEnter() override;
    void onExit() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    // A member of another kind is left empty and, with the members the layout left out,
    // reported once the layout is read.
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void setupView(bool selectable);
    void setSheetButton(std::function<void(engine::ControlButton*)> callback);
    void setTopLayerPointer(PelmoraCoreLayer* layer);
    void setCallbackClickedDetailButton(std::function<void()> callback);
    void setCallbackOnClickedSoundBtn(std::function<void()> callback);
    void setMissionPanelButtonEnable(bool flag);

    MissionPanelSheetParts* getSheetParts() const { return _sheetParts.get(); }
    MissionPanelRewardParts* getRewardParts() const { return _rewardParts.get(); }

private:
    engine::RefPtr<MissionPanelSheetParts> _sheetParts;
    engine::RefPtr<MissionPanelRewardParts> _rewardParts;
};

class MissionPanelSheetAnime : public CoreCCBNode {
public:
    static MissionPanelSheetAnime* create();
    ~MissionPanelSheetAnime() override;
    const char* getTypeName() const override { return "MissionPanelSheetAnime"; }

    void onEnter() override;
    void onExit() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    // A member of another kind is left empty and reported once the layout is read.
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void setupView();
    void setSheetButton(std::function<void(engine::ControlButton*)> callback);
    // Looked up when the last clear animation ends, so it may come after setupView.
    void setCallbackFinishClearEffect(std::function<void()> callback) {
        _onFinishClearEffect = std::move(callback);
    }
    void playClearAnimation();

    MissionPanelSheetParts* getSheetParts() const { return _sheetParts.get(); }

private:
    engine::RefPtr<MissionPanelSheetParts> _sheetParts;
    std::function<void()> _onFinishClearEffect;
};
