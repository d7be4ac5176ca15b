#pragma once
// A card whose resources are fetched at start-up and never cleaned up.

#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MPreloadCard {
public:
    std::int64_t cardId = 0;
    RecordText memo;

    PELMORA_GAME_RECORD(MPreloadCard)
};
