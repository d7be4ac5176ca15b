#pragma once
// A section tutorial: its kind, the story it plays and the quest or tutorial it points to.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MTutorial {
public:
    int tutorialId = 0;
    int tutorialGroupId = 0;
    int tutorialGroupSeqNo = 0;
    int tutorialType = 0;
    std::string tutorialName;
    std::int64_t lotteryId = 0;
    std::int64_t conditionParam = 0;
    std::int64_t storyUnitId = 0;
    std::int64_t questId = 0;

    PELMORA_GAME_RECORD(MTutorial)
};
