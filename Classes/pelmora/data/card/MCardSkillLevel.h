#pragma once
// The gauge a skill needs at one of its levels.

#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class MCardSkillLevel {
public:
    std::int64_t skillId = 0;
    int skillLevel = 0;
    int activeConditionNum = 0;

    PELMORA_GAME_RECORD(MCardSkillLevel)
};
