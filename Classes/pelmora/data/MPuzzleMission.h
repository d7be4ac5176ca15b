#pragma once
// One mission of the puzzle-mission event: a measurement to reach with a limited party.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MPuzzleMission {
public:
    int puzzleMissionId = 0;
    int puzzleEventStillId = 0;
    int seq = 0;
    int limitationType = 0;
    RecordText limitationParam;
    int recordingType = 0;
    int measurementItem = 0;
    std::int64_t targetValue = 0;
    RecordText summaryText;
    RecordText descText;
    int pieceType = 0;
    std::int64_t rewardLotteryId = 0;
    int puzzleMissionHintId = 0;

    PELMORA_GAME_RECORD(MPuzzleMission)
};
