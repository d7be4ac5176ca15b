/*
 * Keys rewards by group and reward id together, so the same reward id may appear in different
 * groups.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/MMissionPassReward.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MMissionPassRewardDao
    : public GameDataDao<MMissionPassRewardDao, MMissionPassReward, int, std::int64_t> {
public:
    static Key keyOf(const MMissionPassReward& r) {
        return Key(r.missionPassRewardGroupId, r.missionPassRewardId);
    }
};
