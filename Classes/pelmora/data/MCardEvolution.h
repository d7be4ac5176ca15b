#pragma once
// Evolution of a card into another.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MCardEvolution {
public:
    std::int64_t cardId = 0;
    int characterType = 0;
    std::int64_t evoAfterCardId = 0;

    PELMORA_GAME_RECORD(MCardEvolution)
};
