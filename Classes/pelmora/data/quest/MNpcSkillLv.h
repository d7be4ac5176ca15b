#pragma once
// The level of one skill on an NPC supporter's card.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class MNpcSkillLv {
public:
    std::int64_t npcId = 0;
    std::int64_t skillId = 0;
    int skillLevel = 0;

    PELMORA_GAME_RECORD(MNpcSkillLv)
};
