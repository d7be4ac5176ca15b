#pragma once
// A weight of the score mode's scoring.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class MScoreCoefficient {
public:
    int scoreCoefficientId = 0;
    int scoremodeId = 0;
    int coefficientType = 0;
    std::int64_t param = 0;

    PELMORA_GAME_RECORD(MScoreCoefficient)
};
