#pragma once
// A time slot of a vote event.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class MVotingTime {
public:
    int votingTimeId = 0;
    int votingEventId = 0;
    std::int64_t startDate = 0;
    std::int64_t endDate = 0;

    PELMORA_GAME_RECORD(MVotingTime)
};
