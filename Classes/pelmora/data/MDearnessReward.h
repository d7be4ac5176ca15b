#pragma once
// A reward of a prince's dearness level (held; nothing fills or reads the table).
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MDearnessReward {
public:
    std::string dearnessRewardId;
    RecordText characterId;
    int needDearnessLevel = 0;
    std::int64_t lotteryId = 0;

    PELMORA_GAME_RECORD(MDearnessReward)
};
