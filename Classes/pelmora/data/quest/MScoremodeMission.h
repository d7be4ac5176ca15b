/*
 * Pairs a mission's condition, given by two types and a passing amount, with its display texts,
 * required title rank and reward lottery.
 */
#pragma once
// A mission of the score mode and its reward.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MScoremodeMission {
public:
    int scoremodeMissionId = 0;
    int scoreType = 0;
    int termType = 0;
    std::int64_t passingAmount = 0;
    RecordText missionText;
    RecordText missionDetail;
    RecordText missionPassingText;
    std::int64_t tryNeedTitleRank = 0;
    std::int64_t rewardLotteryId = 0;

    PELMORA_GAME_RECORD(MScoremodeMission)
};
