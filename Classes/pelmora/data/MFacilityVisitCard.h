#pragma once
// A prince who visits a facility at one level.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class MFacilityVisitCard {
public:
    int facilityId = 0;
    int facilityLevel = 0;
    int seq = 0;
    std::int64_t cardId = 0;

    PELMORA_GAME_RECORD(MFacilityVisitCard)
};
