#pragma once
// A memory of a date the player went on (held; nothing fills or reads the table).
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/HideoutTypes.h"
#include "Classes/zelklib/data/RecordSchema.h"

class TAccountDateMemories {
public:
    std::int64_t accountId = 0;
    std::string characterId;
    std::int64_t dateSpotId = 0;
    DateTimeType dateTimeType{};
    DateSpotType dateSpotType{};
    std::string datePlayDate;
    std::int64_t dateStoryId = 0;

    PELMORA_GAME_RECORD(TAccountDateMemories)
};
