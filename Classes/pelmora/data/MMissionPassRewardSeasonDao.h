/*
 * Keys seasons by reward group id, so a season is looked up by its group, not by priority.
 */
#pragma once
#include "Classes/pelmora/data/MMissionPassRewardSeason.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MMissionPassRewardSeasonDao
    : public GameDataDao<MMissionPassRewardSeasonDao, MMissionPassRewardSeason, int> {
public:
    static Key keyOf(const MMissionPassRewardSeason& r) { return Key(r.missionPassRewardGroupId); }
};
