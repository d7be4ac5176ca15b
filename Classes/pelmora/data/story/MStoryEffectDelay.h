#pragma once
// The delay of a line's face change (types 0-2: left, centre, right) or sound effect (3).
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class MStoryEffectDelay {
public:
    std::int64_t storyEffectDelayId = 0;
    std::int64_t unitId = 0;
    int seq = 0;
    int delayEffectType = 0;
    int delayTime = 0;

    PELMORA_GAME_RECORD(MStoryEffectDelay)
};
