#pragma once
// A sudden quest: a quest group that appears for a limited time.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MSuddenQuestGroup {
public:
    int suddenId = 0;
    std::int64_t questGroupId = 0;
    int dayPlayableCount = 0;
    int battlePlayableMin = 0;
    RecordText popDicisionStartDate;
    RecordText popDicisionEndDate;
    RecordText popupMonsterImageId;

    PELMORA_GAME_RECORD(MSuddenQuestGroup)
};
