#pragma once
// Prince that can live in the hideout.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MHideoutPrince {
public:
    std::string characterId;

    PELMORA_GAME_RECORD(MHideoutPrince)
};
