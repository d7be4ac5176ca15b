#pragma once
// How many of a gift a prince has handed the player, and when the last one came.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class TAccountHideoutPresent {
public:
    std::int64_t accountId = 0;
    std::string characterId;
    std::int64_t itemId = 0;
    int presentNum = 0;
    std::string presentReceiveDate;

    PELMORA_GAME_RECORD(TAccountHideoutPresent)
};
