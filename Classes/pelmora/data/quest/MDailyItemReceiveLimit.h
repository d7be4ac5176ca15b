#pragma once
// The most of an item the player may receive in a day.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class MDailyItemReceiveLimit {
public:
    std::int64_t itemId = 0;
    int maxAmount = 0;

    PELMORA_GAME_RECORD(MDailyItemReceiveLimit)
};
