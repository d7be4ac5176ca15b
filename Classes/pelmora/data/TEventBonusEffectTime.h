#pragma once
// The two bonus hours the player chose for an event (the columns read so far).
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class TEventBonusEffectTime {
public:
    std::int64_t accountId = 0;
    std::int64_t planEventId = 0;
    int firstTime = 0;
    int secondTime = 0;

    PELMORA_GAME_RECORD(TEventBonusEffectTime)
};
