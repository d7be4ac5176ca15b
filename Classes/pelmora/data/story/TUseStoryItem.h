#pragma once
// A story the player opened by spending key items; such a story shows no cost.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class TUseStoryItem {
public:
    std::int64_t accountId = 0;
    std::int64_t storyId = 0;
    int storyType = 0;
    int objectType = 0;
    std::int64_t objectId = 0;
    int useCount = 0;

    PELMORA_GAME_RECORD(TUseStoryItem)
};
