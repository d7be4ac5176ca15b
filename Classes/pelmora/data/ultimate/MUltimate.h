#pragma once
// A season of the daily-theme score challenge: its plays per day and the hour its day begins.
#include "Classes/zelklib/data/RecordSchema.h"

class MUltimate {
public:
    virtual ~MUltimate() = default;
    int ultimateId = 0;
    int playCountLimit = 0;
    int receivePresentTime = 0; // hour of the day (local time)
    int receivePresentTimeMin = 0;
    int levelLimit = 0;

    PELMORA_GAME_RECORD(MUltimate)
};
