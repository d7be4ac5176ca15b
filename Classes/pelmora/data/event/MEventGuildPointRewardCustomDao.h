#pragma once
// Reward queries of the event screens: lazy views in key order, nothing copied.
#include <cstdint>

#include "Classes/pelmora/data/event/MEventGuildPointRewardDao.h"
#include "Classes/zelklib/data/CollectionFilter.h"

class MEventGuildPointRewardCustomDao {
public:
    using View = CollectionFilter<MEventGuildPointRewardDao::const_iterator>;
    static View selectByRewardType(std::int64_t planEventId, EventPointType pointType, RewardType rewardType);
};
