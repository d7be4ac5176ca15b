#pragma once
// The panel clear presentation (SCENE_MISSION_PANEL_ANIME): the sheet's newly cleared panels animate one by
// one, then the clear effect; its touch starts one reward popup per new clear and, for a
// completed sheet, the complete reward's; the chain ends on the panel screen.
#include <functional>

#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class MissionPanelRewardGetPopup;
class MissionPanelSheetAnime;

class MissionPanelAnimeLayer : public PelmoraCoreLayer {
public:
    static constexpr const char* kLayout = "ccbi/scene/missionPanel/MissionPanelAnimeLayer";
    static constexpr int kEffectTag = 101;
    static constexpr int kRewardPopupTag = 102;

    static MissionPanelAnimeLayer* create();
    ~MissionPanelAnimeLayer() override;
    const char* getTypeName() const override { return "MissionPanelAnimeLayer"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void buildViews() override {}
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void notifyCaptionStartComplete(Caption*) override {}
    void notifyCaptionEndComplete(Caption* caption) override;

    void showRewardPopup();

private:
    void setupView();
    void showClearEffect();
    void startRewards();
    void nextReward(MissionPanelRewardGetPopup* popup);
    void chainStep(MissionPanelRewardGetPopup* popup);
    // The popup of mission i: its condition without line markers and its first reward.
    void showMission(MissionPanelRewardGetPopup* popup, int index);
    // To the panel screen, once; `resetClears` false keeps the new clears for the next visit.
    void toPanelScreen(bool resetClears = true);

    std::function<void()> _pendingExit;
    engine::RefPtr<MissionPanelSheetAnime> _sheetAnime;
    int _nextRewardIndex = 0;
};
