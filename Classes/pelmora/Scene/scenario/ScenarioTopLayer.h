#pragma once
// The chapter title screen (SCENE_SCENARIO): the part of the main story and up to five of its
// chapters, the current one marked, before the story's start screen. Opened again after a
// story that clears its chapter, it plays the chapter clear and says what comes next.
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/data/MQuestGroup.h"
#include "Classes/pelmora/data/story/MStory.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/layout/StockLoaders.h"

namespace testsupport {
struct TestAccess;
}
class ScenarioTopLayerParameter;

class ScenarioTopLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/scene/scenario/ScenarioTopLayer";
    static constexpr int kSlots = 5;
    static constexpr float kNextSceneDelay = 2.0f;

    static ScenarioTopLayer* create();
    // The layout of the story's design version when the parameter names a story.
    static ScenarioTopLayer* createWithSpriteBuilderFile(const char* file, engine::Ref* owner,
                                                         const engine::Size& size,
                                                         ScenarioTopLayerParameter* parameter);
    ~ScenarioTopLayer() override;
    const char* getTypeName() const override { return "ScenarioTopLayer"; }

    void setSceneParameter(ScenarioTopLayerParameter* parameter) { _sceneParameter = parameter; }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    void startPreloadResource() override;
    bool isFinishedPreloadResource() override;
    void onEnter() override;
    void completedAnimationSequenceNamed(const char* name) override;

    // The first index of the slots shown for `count` chapters with `current` among them.
    static int firstShownIndex(int count, int current);

    void setFirstChapterView();
    void createScenarioTopParts();
    void setClearAnim(float);
    virtual void goNextScene(float);

    bool isClearAnimSet() const { return _isClearAnimSet; }

private:
    friend struct testsupport::TestAccess;
    // The root's chapters that carry a story, in group id order.
    static std::vector<MQuestGroup> storyChapters(std::int64_t questRootId);
    // The line under the clear when the cleared chapter ends its part; a text that would not
    // fit 127 bytes is cut at a character boundary.
    static std::string nextChapterText(std::int64_t questRootId);
    // The chapter label at a slot: the current chapter's own part over its mark.
    void placeChapterLabel(int slot, const std::string& name, int episodeNo, bool white);
    void setupBackground();

    ScenarioTopLayerParameter* _sceneParameter = nullptr; // not owned
    std::int64_t _questRootId = 0;
    MStory _story;
    bool _isClearAnimSet = false;
    int _clearedEpisodeNo = 0;
    bool _isLeaving = false;
};

PELMORA_NAMED_NODE_LOADER(ScenarioTopLayerLoader, ScenarioTopLayer, engine::NodeLoader);
