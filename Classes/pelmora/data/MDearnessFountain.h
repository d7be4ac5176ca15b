#pragma once
// Settings of the dearness fountain (held; the hideout takes them from its replies).
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MDearnessFountain {
public:
    std::int64_t dearnessFountainId = 0;
    int needMaxDearnessLevel = 0;
    std::int64_t dearnessFountainLimit = 0;
    std::int64_t recoveryCycleMilliSec = 0;

    PELMORA_GAME_RECORD(MDearnessFountain)
};
