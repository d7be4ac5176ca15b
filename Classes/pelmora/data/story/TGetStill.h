#pragma once
// A still the player has obtained.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class TGetStill {
public:
    std::int64_t accountId = 0;
    int stillId = 0;

    PELMORA_GAME_RECORD(TGetStill)
};
