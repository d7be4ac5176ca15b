#pragma once
// The number of area badges that opens a quest group.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class MAreaBadgeQuestOpenCondition {
public:
    std::int64_t areaGroupId = 0;
    std::int64_t openQuestGroupId = 0;
    int needBadgeNum = 0;

    PELMORA_GAME_RECORD(MAreaBadgeQuestOpenCondition)
};
