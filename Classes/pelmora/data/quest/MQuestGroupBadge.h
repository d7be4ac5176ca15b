#pragma once
// A badge earned on a quest group and its reward.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class MQuestGroupBadge {
public:
    int questGroupBadgeId = 0;
    std::int64_t questGroupId = 0;
    int seqNo = 0;
    int clearConditionType = 0;
    std::int64_t clearNeedCount = 0;
    std::int64_t rewardLotteryId = 0;

    PELMORA_GAME_RECORD(MQuestGroupBadge)
};
