#pragma once
// An area badge of an area group and its reward.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class MAreaGroupBadge {
public:
    int areaGroupBadgeId = 0;
    std::int64_t areaGroupId = 0;
    int seqNo = 0;
    int clearNeedCount = 0;
    std::int64_t rewardLotteryId = 0;
    std::int64_t showRewardQuestGroupId = 0;

    PELMORA_GAME_RECORD(MAreaGroupBadge)
};
