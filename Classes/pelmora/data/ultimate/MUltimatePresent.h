#pragma once
// A ranking band of the daily-theme score challenge and what it is given: a lottery, a title
// and a message. Only loaded with the master data; no screen reads it.
#include "Classes/zelklib/data/RecordSchema.h"

class MUltimatePresent {
public:
    virtual ~MUltimatePresent() = default;
    int ultimatePresentId = 0;
    int minRanking = 0;
    int maxRanking = 0;
    int lotteryId = 0;
    int titleId = 0;
    int messageId = 0;

    PELMORA_GAME_RECORD(MUltimatePresent)
};
