/*
 * Keeps a stage's reward amounts and limits in 64 bits, its rates and orb cost in int.
 */
#pragma once
// A stage of the score mode: its quest, kind and orb cost.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MScoremode {
public:
    int scoremodeId = 0;
    std::int64_t questId = 0;
    int difficulty = 0;
    std::int64_t rewardTitlePoint = 0;
    int rewardTitlePointRate = 0;
    std::int64_t rewardItemCount = 0;
    int rewardItemRate = 0;
    int orbCost = 0;
    std::int64_t rewardItemId = 0;
    std::int64_t rewardItemCountLimit = 0;
    std::int64_t rewardTitlePointLimit = 0;
    // Both ends of the window stay text, so callers must convert them before any time arithmetic.
    RecordText playableStartDate;
    RecordText playableEndDate;

    PELMORA_GAME_RECORD(MScoremode)
};
