#pragma once
// Whether the player holds one quest-group badge.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class TQuestGroupBadgeStatus {
public:
    std::int64_t accountId = 0;
    int questGroupBadgeId = 0;
    int status = 0;

    PELMORA_GAME_RECORD(TQuestGroupBadgeStatus)
};
