#pragma once
// The player's progress in one area group; a row marks the area group as open.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class TAreaGroupStatus {
public:
    std::int64_t accountId = 0;
    std::int64_t areaGroupId = 0;
    int clearAreaCount = 0;
    int playStatus = 0;
    int ownBadgeCount = 0;

    PELMORA_GAME_RECORD(TAreaGroupStatus)
};
