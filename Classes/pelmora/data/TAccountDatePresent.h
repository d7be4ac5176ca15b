#pragma once
// A gift received on a date; the record also travels with the date memories of the
// hideout replies.
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/HideoutTypes.h"
#include "Classes/zelklib/data/RecordSchema.h"

class TAccountDatePresent {
public:
    std::int64_t accountId = 0;
    std::string characterId;
    std::int64_t dateSpotId = 0;
    DateTimeType dateTimeType{};
    std::int64_t itemId = 0;
    int presentNum = 0;
    std::string presentReceiveDate;

    PELMORA_GAME_RECORD(TAccountDatePresent)
};
