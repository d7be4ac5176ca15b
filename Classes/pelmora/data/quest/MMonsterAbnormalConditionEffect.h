#pragma once
// The effects shown when an abnormal condition takes hold of a monster or is resisted.
// "abnormalCondition" holds an AbnormalConditionType code (1: add turn).
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/quest/AbnormalConditionType.h"
#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MMonsterAbnormalConditionEffect {
public:
    std::int64_t id = 0;
    AbnormalConditionType abnormalCondition{};
    RecordText successEffectCcb;
    RecordText errorEffectCcb;

    PELMORA_GAME_RECORD(MMonsterAbnormalConditionEffect)
};
