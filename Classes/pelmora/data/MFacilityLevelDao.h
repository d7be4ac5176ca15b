/*
 * Keys levels by facility, then level, which puts a facility's levels next to one another,
 * ascending.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/MFacilityLevel.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MFacilityLevelDao : public GameDataDao<MFacilityLevelDao, MFacilityLevel, int, int> {
public:
    static Key keyOf(const MFacilityLevel& r) { return Key(r.facilityId, r.facilityLevel); }
};
