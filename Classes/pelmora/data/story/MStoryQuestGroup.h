#pragma once
// A quest group that belongs to a story.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class MStoryQuestGroup {
public:
    std::int64_t storyId = 0;
    std::int64_t questGroupId = 0;

    PELMORA_GAME_RECORD(MStoryQuestGroup)
};
