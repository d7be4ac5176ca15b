#pragma once
// A still that a story shows.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class MStoryStill {
public:
    std::int64_t storyId = 0;
    int stillId = 0;

    PELMORA_GAME_RECORD(MStoryStill)
};
