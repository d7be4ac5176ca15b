#pragma once
// A story of an event's story group.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class MEventStory {
public:
    int eventId = 0;
    int eventStoryGroupId = 0;
    std::int64_t storyId = 0;

    PELMORA_GAME_RECORD(MEventStory)
};
