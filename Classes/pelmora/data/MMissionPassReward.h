#pragma once
// A reward of a mission-pass season and the points that unlock it.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MMissionPassReward {
public:
    int missionPassRewardGroupId = 0;
    std::int64_t missionPassRewardId = 0;
    int missionPassRewardType = 0;
    int needPoint = 0;
    int gameObjectType = 0;
    std::int64_t objectId = 0;
    RecordText objectImageId;
    int objectCount = 0;

    PELMORA_GAME_RECORD(MMissionPassReward)
};
