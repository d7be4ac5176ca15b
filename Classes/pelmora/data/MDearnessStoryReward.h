#pragma once
// A hideout story released by the player's total dearness level, with the princes
// who appear in it.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MDearnessStoryReward {
public:
    std::int64_t dearnessStoryRewardId = 0;
    int needTotalDearnessLevel = 0;
    std::int64_t storyId = 0;
    RecordText appearCharacterId1;
    RecordText appearCharacterId2;
    RecordText appearCharacterId3;
    RecordText appearCharacterId4;
    RecordText appearCharacterId5;
    RecordText appearCharacterId6;
    RecordText appearCharacterId7;
    RecordText openDate;

    PELMORA_GAME_RECORD(MDearnessStoryReward)
};
