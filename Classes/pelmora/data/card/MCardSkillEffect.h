#pragma once
// One effect of a skill; the list columns are comma-separated decimal text.

#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MCardSkillEffect {
public:
    std::int64_t skillId = 0;
    int skillEffectSeqNo = 0;
    int skillType = 0;
    int skillTargetType = 0;
    int activeProbability = 0;
    std::string skillTargetParam;
    std::string skillEffectParam;
    std::string effectApplyParam;
    int effectApplyProbability = 0;
    std::string skillEffectId;
    std::string skillEffectTarget;
    std::string skillEffectApplyParam;

    PELMORA_GAME_RECORD(MCardSkillEffect)
};
