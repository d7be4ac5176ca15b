#pragma once
// A jigsaw still of a puzzle-mission event. The grid is kept as sent: the jigsaw checks
// it before it draws.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MPuzzleEventStill {
public:
    int puzzleEventStillId = 0;
    std::int64_t planEventId = 0;
    int seq = 0;
    std::int64_t questId = 0;
    int stillId = 0;
    int numOfRows = 0;
    int numOfCols = 0;
    std::int64_t rewardStoryId = 0;
    std::int64_t rewardLotteryId = 0;
    RecordText openDate;

    PELMORA_GAME_RECORD(MPuzzleEventStill)
};
