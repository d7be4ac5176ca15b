#pragma once
// Facility level queries beyond the key lookup.
#include "Classes/pelmora/data/MFacilityLevel.h"

class MFacilityLevelCustomDao {
public:
    MFacilityLevelCustomDao() = delete;
    // The highest level the facility has reached at the point; an empty row when none.
    static MFacilityLevel selectByInvestPoint(int facilityId, int investPoint);
    // The facility's highest level; an empty row when it has none.
    static MFacilityLevel selectMaxLevelMaster(int facilityId);
};
