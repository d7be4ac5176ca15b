#pragma once
// What the story reader (SCENE_SCENARIO_PLAY_TOP) is opened with; copied whole with the scene change.
// Zero, false or empty unless the opener sets it.
#include <cstdint>
#include <vector>

#include "Classes/zelklib/scene/SceneBuildInfo.h"
#include "engine/base/Value.h"

class ScenarioLayerParameter : public SceneParameter {
public:
    ScenarioLayerParameter() = default;
    ScenarioLayerParameter(std::int64_t userCardId, int nextSceneType, std::int64_t storyId,
                           std::int64_t questId)
        : userCardId(userCardId), nextSceneType(nextSceneType), storyId(storyId), questId(questId) {}

    std::int64_t userCardId = 0;
    int nextSceneType = 0;
    int campaignId = 0;
    std::int64_t storyId = 0;
    std::int64_t questId = 0;
    std::int64_t questGroupId = 0; // not 0: every story of the group's quests, in turn
    std::int64_t facilityVisitId = 0;
    std::int64_t gachaId = 0;
    int cardStoryKind = 0; // 1: a card story of a prince
    std::int64_t cardId = 0;
    int cardStorySeqNo = 0;
    std::int64_t cardStoryUserCardId = 0;
    bool isReadBack = false;
    std::vector<std::int64_t> storyIds; // read one after the other; nothing is reported
    engine::ValueMap gachaRewardDto;
};
