/*
 * Keys rewards by eventPointRewardId, so rewards of different plan events share one collection.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/event/MEventPointReward.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MEventPointRewardDao : public GameDataDao<MEventPointRewardDao, MEventPointReward, std::int64_t> {
public:
    static Key keyOf(const MEventPointReward& r) { return Key(r.eventPointRewardId); }
};
