#pragma once
// A guild facility: texts, slot and order on the guild top, its effect and invest windows
// (seconds; the end itself is outside), the invest item and the new-visitor image.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MFacility {
public:
    int facilityId = 0;
    RecordText facilityName;
    RecordText facilityText;
    int showPosition = 0;
    int sortOrder = 0;
    std::int64_t effectStartDate = 0;
    std::int64_t effectEndDate = 0;
    std::int64_t investStartDate = 0;
    std::int64_t investEndDate = 0;
    std::int64_t investItemId = 0;
    RecordText newVisitorImageName;

    PELMORA_GAME_RECORD(MFacility)
};
