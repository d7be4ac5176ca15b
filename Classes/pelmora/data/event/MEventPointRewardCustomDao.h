#pragma once
// Reward queries of the event screens: lazy views in key order, nothing copied.
#include <cstdint>

#include "Classes/pelmora/data/event/MEventPointRewardDao.h"
#include "Classes/zelklib/data/CollectionFilter.h"

class MEventPointRewardCustomDao {
public:
    using View = CollectionFilter<MEventPointRewardDao::const_iterator>;
    static View selectByRewardType(std::int64_t planEventId, EventPointType pointType, RewardType rewardType);
};
