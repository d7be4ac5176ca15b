/*
 * Keys rewards by level, then track, so both tracks can reward one level.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/MBpRewardQoro.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MBpRewardQoroDao : public GameDataDao<MBpRewardQoroDao, MBpRewardQoro, int, int> {
public:
    static Key keyOf(const MBpRewardQoro& r) { return Key(r.lv, r.type); }
};
