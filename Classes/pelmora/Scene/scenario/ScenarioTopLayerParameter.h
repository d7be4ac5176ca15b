#pragma once
// What the chapter title screen (SCENE_SCENARIO) is opened with.
#include <cstdint>
#include <vector>

#include "Classes/zelklib/scene/SceneBuildInfo.h"

class ScenarioTopLayerParameter : public SceneParameter {
public:
    std::int64_t userCardId = 0;
    std::int64_t questId = 0; // 111: the prologue
    std::int64_t storyId = 0;
    std::int64_t questGroupId = 0; // the cleared chapter, for the clear effect
    int nextSceneType = 0;
    bool isStoryOnlyQuest = false;
    std::vector<std::int64_t> storyIds;
};
