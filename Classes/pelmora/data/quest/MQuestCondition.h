#pragma once
// A quest group that a condition group needs cleared.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class MQuestCondition {
public:
    int conditionGroupId = 0;
    std::int64_t needQuestGroupId = 0;

    PELMORA_GAME_RECORD(MQuestCondition)
};
