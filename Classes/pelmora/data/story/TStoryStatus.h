#pragma once
// The player's status of an opened story; playStatus 2 is read. A story without a row is
// not open yet.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class TStoryStatus {
public:
    std::int64_t accountId = 0;
    std::int64_t storyId = 0;
    int storyType = 0;
    int playStatus = 0;

    PELMORA_GAME_RECORD(TStoryStatus)
};
