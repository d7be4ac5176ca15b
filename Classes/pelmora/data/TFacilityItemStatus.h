#pragma once
// When the player last received one guild facility's item.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class TFacilityItemStatus {
public:
    std::int64_t accountId = 0;
    int facilityId = 0;
    std::int64_t lastReceivedDate = 0; // seconds

    PELMORA_GAME_RECORD(TFacilityItemStatus)
};
