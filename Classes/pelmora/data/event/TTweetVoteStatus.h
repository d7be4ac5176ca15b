#pragma once
// The time of the player's last vote by sharing in an award event.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class TTweetVoteStatus {
public:
    std::int64_t accountId = 0;
    int awardEventId = 0;
    std::int64_t lastVoteDate = 0;

    PELMORA_GAME_RECORD(TTweetVoteStatus)
};
