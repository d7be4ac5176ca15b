#pragma once
// One bonus of a facility level. FacilityBonusType 1: seconds between item receipts
// (param 1); 2: guild members added (param 1); 3: a quest group (param 2); 4: a percentage.
#include <cstdint>

#include "Classes/pelmora/data/FacilityBonusType.h"
#include "Classes/zelklib/data/RecordSchema.h"

class MFacilityBonus {
public:
    int facilityId = 0;
    int facilityLevel = 0;
    FacilityBonusType bonusType = static_cast<FacilityBonusType>(0);
    int bonusParam1 = 0;
    std::int64_t bonusParam2 = 0;

    PELMORA_GAME_RECORD(MFacilityBonus)
};
