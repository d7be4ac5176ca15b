#pragma once
// The rewards of one event, point type and reward type, over either point-reward table
// (the personal and the guild one share these columns).
#include <cstdint>

#include "Classes/pelmora/data/event/EventTypes.h"
#include "Classes/zelklib/data/CollectionFilter.h"

template <class Dao>
CollectionFilter<typename Dao::const_iterator>
selectPointRewards(std::int64_t planEventId, EventPointType pointType, RewardType rewardType) {
    return collectionOf<Dao>().filter([=](const typename Dao::RecordType& r) {
        return r.planEventId == planEventId && r.pointType == pointType && r.rewardType == rewardType;
    });
}
