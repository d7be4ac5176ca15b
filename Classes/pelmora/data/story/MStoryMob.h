#pragma once
// A minor speaker of the stories, neither a prince nor the player.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MStoryMob {
public:
    std::int64_t mobId = 0;
    std::string name;

    PELMORA_GAME_RECORD(MStoryMob)
    bool operator==(const MStoryMob&) const = default;
};
