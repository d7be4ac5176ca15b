#pragma once
// A reward of a plan event's points (reward type 1) or of its ranking (2).
#include <cstdint>

#include "Classes/pelmora/data/event/EventTypes.h"
#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MEventPointReward {
public:
    std::int64_t eventPointRewardId = 0;
    std::int64_t planEventId = 0;
    EventPointType pointType{};
    RewardType rewardType{};
    int sortSeq = 0;
    std::int64_t rewardLotteryId = 0;
    RecordText displayConditionText;
    int rangeBottom = 0;
    int rangeTop = 0;
    std::int64_t needMinPoint = 0;
    std::int64_t rewardStoryId = 0;
    int repeatType = 0;

    PELMORA_GAME_RECORD(MEventPointReward)
};
