#pragma once
// A card attribute admitted to a quest group's quests.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MCardEntryCondition {
public:
    std::int64_t cardEntryConditionId = 0;
    std::int64_t questGroupId = 0;
    int cardAttribute = 0;
    int nationalOriginId = 0;
    RecordText note;

    PELMORA_GAME_RECORD(MCardEntryCondition)
};
