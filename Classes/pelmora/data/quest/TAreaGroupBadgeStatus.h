#pragma once
// The player's state of one area badge's reward (2: received).
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class TAreaGroupBadgeStatus {
public:
    std::int64_t accountId = 0;
    int areaGroupBadgeId = 0;
    int status = 0;

    PELMORA_GAME_RECORD(TAreaGroupBadgeStatus)
};
