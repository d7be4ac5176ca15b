#pragma once
// The two bonus hours of the day the player chose for an event.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class TEventBonusEffectTime {
public:
    std::int64_t accountId = 0;
    std::int64_t planEventId = 0;
    int firstTime = 0;
    int secondTime = 0;

    PELMORA_GAME_RECORD(TEventBonusEffectTime)
};
