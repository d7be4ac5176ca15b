#pragma once
// One level of a guild facility: its image, the invest points it begins at and its
// conversation group.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MFacilityLevel {
public:
    int facilityId = 0;
    int facilityLevel = 0;
    RecordText imageName;
    int investPoint = 0;
    int conversationGroupId = 0;

    PELMORA_GAME_RECORD(MFacilityLevel)
};
