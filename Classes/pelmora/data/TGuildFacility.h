#pragma once
// One facility of a guild: its level and invest points, as the guild profile reply
// holds them. A value only: it has no table.
#include <cstdint>

#include "Classes/zelklib/data/ValueRecord.h"

class TGuildFacility {
public:
    int guildId = 0;
    int facilityId = 0;
    int facilityLevel = 0;
    int investPoint = 0;

    PELMORA_VALUE_RECORD(TGuildFacility)
};
