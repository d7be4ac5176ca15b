#pragma once
// A story or notice the award event top offers once, by priority.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MAwardEventStory {
public:
    int awardEventId = 0;
    int seqNo = 0;
    int priority = 0;
    RecordText startDate;
    RecordText endDate;
    std::int64_t storyId = 0;
    int informationId = 0;

    PELMORA_GAME_RECORD(MAwardEventStory)
};
