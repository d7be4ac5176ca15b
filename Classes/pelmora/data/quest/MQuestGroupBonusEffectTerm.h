#pragma once
// Which quest groups a bonus effect reaches, and in which date window.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class MQuestGroupBonusEffectTerm {
public:
    std::int64_t questGroupBonusId = 0;
    int bonusEffectId = 0;
    int shiftGroupSeq = 0;
    int bonusTargetType = 0;
    std::int64_t targetParam = 0;
    int dateActivationId = 0;

    PELMORA_GAME_RECORD(MQuestGroupBonusEffectTerm)
};
