#pragma once
// Card master row: the fields the resource layer reads.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MCard {
public:
    std::int64_t cardId = 0;
    int rare = 0;
    int enhanceType = 0;

    PELMORA_GAME_RECORD(MCard)
};
