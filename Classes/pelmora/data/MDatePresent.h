#pragma once
// A present that a prince can hand over on a date at one spot and time of day.
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/HideoutTypes.h"
#include "Classes/zelklib/data/RecordSchema.h"

class MDatePresent {
public:
    std::string characterId;
    std::int64_t dateSpotId = 0;
    DateTimeType dateTimeType{};
    std::int64_t itemId = 0;
    int seqNo = 0;

    PELMORA_GAME_RECORD(MDatePresent)
};
