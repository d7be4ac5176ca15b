#pragma once
// What the start screen of a story (SCENE_SCENARIO_SECOND_TOP) is opened with; handed on to the reader.
#include <cstdint>
#include <vector>

#include "Classes/zelklib/scene/SceneBuildInfo.h"

class ScenarioSecondLayerParameter : public SceneParameter {
public:
    std::int64_t userCardId = 0;
    std::int64_t questId = 0;
    std::int64_t storyId = 0;
    std::int64_t questGroupId = 0;
    int nextSceneType = 0;
    int campaignId = 0;
    int cardStoryKind = 0;
    std::int64_t cardId = 0;
    int cardStorySeqNo = 0;
    std::int64_t cardStoryUserCardId = 0;
    bool isReadBack = false;
    std::vector<std::int64_t> storyIds;
};
