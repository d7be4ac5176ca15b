#pragma once
// Web animation master row (the columns read so far).
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MWebAnimation {
public:
    std::int64_t webAnimationId = 0;
    std::string imageId;
    std::string showStartDate;
    std::string showEndDate;

    PELMORA_GAME_RECORD(MWebAnimation)
};
