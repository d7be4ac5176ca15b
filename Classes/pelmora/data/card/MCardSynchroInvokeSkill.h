#pragma once
// The skill a synchro skill invokes (kept, but no load reaches it).

#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class MCardSynchroInvokeSkill {
public:
    int synchroSkillId = 0;
    std::int64_t skillId = 0;
    int skillLevel = 0;

    PELMORA_GAME_RECORD(MCardSynchroInvokeSkill)
};
