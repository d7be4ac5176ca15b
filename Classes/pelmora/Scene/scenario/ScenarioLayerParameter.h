#pragma once
// What the story reader is opened with. The after-battle steps fill the card, the scene to
// return to, the story and the quest; the rest stays empty for them.
#include <vector>

#include "Classes/zelklib/scene/SceneBuildInfo.h"
#include "engine/base/Value.h"

class ScenarioLayerParameter : public SceneParameter {
public:
    ScenarioLayerParameter() = default;
    ScenarioLayerParameter(long long userCardId, int returnSceneType, long long storyId, long long questId)
        : userCardId(userCardId), returnSceneType(returnSceneType), storyId(storyId), questId(questId) {}

    long long userCardId = 0;
    int returnSceneType = 0;
    long long storyId = 0;
    long long questId = 0;
    std::vector<long long> storyIdList;
    engine::ValueMap extra;
};
