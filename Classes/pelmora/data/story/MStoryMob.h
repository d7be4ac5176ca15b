#pragma once
// A minor speaker of the stories, neither a prince nor the player.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MStoryMob {
public:
    std::int64_t mobId = 0;
    RecordText name;

    PELMORA_GAME_RECORD(MStoryMob)
};
