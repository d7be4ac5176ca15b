/*
 * The key joins facility, level and bonusType; that order also sorts one level's bonuses by type.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/MFacilityBonus.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MFacilityBonusDao : public GameDataDao<MFacilityBonusDao, MFacilityBonus, int, int, FacilityBonusType> {
public:
    static Key keyOf(const MFacilityBonus& r) { return Key(r.facilityId, r.facilityLevel, r.bonusType); }
};
