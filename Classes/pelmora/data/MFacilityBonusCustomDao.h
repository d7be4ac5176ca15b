#pragma once
// Facility bonus queries beyond the key lookup.
#include <vector>

#include "Classes/pelmora/data/MFacilityBonus.h"

class MFacilityBonusCustomDao {
public:
    MFacilityBonusCustomDao() = delete;
    // The bonuses of exactly this facility and level, by bonus type.
    static std::vector<MFacilityBonus> selectByFacilityLevel(int facilityId, int facilityLevel);
};
