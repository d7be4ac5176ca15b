#pragma once
// The story an event reward unlocked (scene 146, opened by the result sequence): one popup
// with read now (the story's start screen, which returns where the result sequence would have
// gone) or read later (a guidance popup, then the sequence goes on). Either road once.
#include <cstdint>
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class EventAnimStoryRewardLayerParameter;
namespace testsupport {
struct TestAccess;
}

class EventAnimStoryRewardLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/scene/event/EventAnimStoryRewardLayer";
    static constexpr const char* kPopupLayout = "ccbi/parts/event/EventShortRewardStoryPopup";
    static constexpr const char* kRewardName = "EventRewardPopup";

    static EventAnimStoryRewardLayer* create() {
        return engine::createAutoreleased<EventAnimStoryRewardLayer>();
    }
    const char* getTypeName() const override { return "EventAnimStoryRewardLayer"; }

    static std::int64_t getStoryRewardGameObjectId(const engine::ValueMap& result);
    static engine::ValueMap getStoryReward();

    void setSceneParameter(const EventAnimStoryRewardLayerParameter* parameter);
    void onEnter() override;
    void keyBackClicked(engine::Event* event) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void dispRewardPopup();
    void dispGuildRewardPopup();
    void dispPlayableGuidancePopup(std::function<void()> then);
    void goToScenarioScene();
    void goToNextScene();

private:
    bool showStory(const char* list, const char* subTitle);
    bool pressIdle(const char* child, const char* button);

    int rewardIndex = 0;
    bool _parameterFlag = false;

    friend struct testsupport::TestAccess;
    // The scene the story returns to: the party animation, the after-battle story, or the
    // scene after the quest, as the result sequence's last steps would choose.
    static int storyReturnScene();
};
