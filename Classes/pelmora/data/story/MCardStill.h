#pragma once
// A still that belongs to a card.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class MCardStill {
public:
    std::int64_t cardId = 0;
    int stillId = 0;

    PELMORA_GAME_RECORD(MCardStill)
};
