#pragma once
// A reward of the guild's points or of the guild ranking of a plan event.
#include <cstdint>

#include "Classes/pelmora/data/event/EventTypes.h"
#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MEventGuildPointReward {
public:
    std::int64_t eventGuildPointRewardId = 0;
    std::int64_t planEventId = 0;
    EventPointType pointType{};
    RewardType rewardType{};
    int sortSeq = 0;
    std::int64_t rewardLotteryId = 0;
    RecordText displayConditionText;
    int rangeBottom = 0;
    int rangeTop = 0;
    std::int64_t needMinPoint = 0;

    PELMORA_GAME_RECORD(MEventGuildPointReward)
};
