#pragma once
// Facility visit-card queries beyond the key lookup.
#include <vector>

#include "Classes/pelmora/data/MFacilityVisitCard.h"

class MFacilityVisitCardCustomDao {
public:
    MFacilityVisitCardCustomDao() = delete;
    // The facility's visit cards by facilityLevel, seq order among equals.
    static std::vector<MFacilityVisitCard> selectByFacilityId(int facilityId);
    // The visit cards a level-up from beforeLevel to afterLevel opens, by level.
    static std::vector<MFacilityVisitCard> selectNewVisitor(int facilityId, int beforeLevel, int afterLevel);
};
