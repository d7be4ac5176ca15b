#pragma once
// The panel mission screen (SCENE_MISSION_PANEL): the current sheet with tappable panels, the complete
// reward with its detail and voice buttons, and the notice button. It sends no request;
// every exit waits for the caption to close.
#include <cstdint>
#include <functional>

#include "Classes/pelmora/Scene/missionPanel/MissionPanelLayerBase.h"

class MissionPanelTopParts;

namespace testsupport {
struct TestAccess;
}

class MissionPanelTopLayer : public MissionPanelLayerBase {
public:
    static constexpr const char* kLayout = "ccbi/scene/missionPanel/MissionPanelTopLayer";

    static MissionPanelTopLayer* create();
    ~MissionPanelTopLayer() override;
    const char* getTypeName() const override { return "MissionPanelTopLayer"; }

    void onEnterTransitionDidFinish() override;
    void keyBackClicked(engine::Event* event) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void pressedBack(Caption* caption) override;

    // The first comment voice of the card, when it has one; the detail screen plays it too.
    static void playRewardVoice(std::int64_t cardId);

private:
    friend struct testsupport::TestAccess;
    void setupView();
    void openAttensionPopup(engine::ControlButton* button);

    engine::RefPtr<MissionPanelTopParts> _topParts;
};
