#pragma once
// A damage multiplier of the battle.
#include "Classes/zelklib/data/RecordSchema.h"

class MDamageRate {
public:
    int damageRateId = 0;
    int rateType = 0;
    int rateTypeParam = 0;
    int rateTypeSubParam = 0;

    PELMORA_GAME_RECORD(MDamageRate)
};
