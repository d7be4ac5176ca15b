#pragma once
// The player's progress in one area.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class TAreaStatus {
public:
    std::int64_t accountId = 0;
    std::int64_t areaId = 0;
    int clearQuestGroupCount = 0;
    int playStatus = 0;
    int rewardObjectType = 0;

    PELMORA_GAME_RECORD(TAreaStatus)
};
