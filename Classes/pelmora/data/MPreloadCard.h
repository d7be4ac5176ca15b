#pragma once
// Cards every player needs at once.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MPreloadCard {
public:
    std::int64_t cardId = 0;
    std::string memo;

    PELMORA_GAME_RECORD(MPreloadCard)
};
