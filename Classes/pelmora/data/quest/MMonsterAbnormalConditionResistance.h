#pragma once
// One abnormal condition a monster resists; a monster's rows are numbered 1, 2, 3 ...
// "abnormalCondition" holds an AbnormalConditionType code (1: add turn).
#include <cstdint>

#include "Classes/pelmora/data/quest/AbnormalConditionType.h"
#include "Classes/zelklib/data/RecordSchema.h"

class MMonsterAbnormalConditionResistance {
public:
    std::int64_t monsterId = 0;
    int seqNo = 0;
    AbnormalConditionType abnormalCondition{};

    PELMORA_GAME_RECORD(MMonsterAbnormalConditionResistance)
};
