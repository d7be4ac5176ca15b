#pragma once
// An incentive the player received by following a home banner (status 1).
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class TIncentiveStatus {
public:
    int incentiveId = 0;
    int incentiveSeq = 0;
    std::int64_t accountId = 0;
    int incentiveStatus = 0;

    PELMORA_GAME_RECORD(TIncentiveStatus)
};
