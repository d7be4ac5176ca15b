#pragma once
// The detail of a panel sheet's complete reward (SCENE_MISSION_REWARD_DETAIL): the prince's picture, profile
// and voice button. Its exits wait for the caption to close; the voice stops on exit.
#include <cstdint>
#include <functional>

#include "Classes/pelmora/Scene/missionPanel/MissionPanelLayerBase.h"

class MissionPanelRewardDetailLayerParameter;
class MissionPanelRewardDetailParts;

namespace testsupport {
struct TestAccess;
}

class MissionPanelRewardDetailLayer : public MissionPanelLayerBase {
public:
    static constexpr const char* kLayout = "ccbi/scene/missionPanel/MissionPanelRewardDetailLayer";

    static MissionPanelRewardDetailLayer* create();
    ~MissionPanelRewardDetailLayer() override;
    const char* getTypeName() const override { return "MissionPanelRewardDetailLayer"; }

    // Null keeps card 0.
    void setSceneParameter(MissionPanelRewardDetailLayerParameter* parameter);
    void onEnter() override;
    void onExit() override;
    void keyBackClicked(engine::Event* event) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void pressedBack(Caption* caption) override;

private:
    friend struct testsupport::TestAccess;
    std::int64_t _rewardObjectId = 0;
    engine::RefPtr<MissionPanelRewardDetailParts> _detailParts;
};
