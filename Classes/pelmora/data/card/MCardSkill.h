#pragma once
// One skill of a prince, a memory piece or a monster.

#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MCardSkill {
public:
    std::int64_t skillId = 0;
    int skillActivePhase = 0;
    std::string skillName;
    std::string skillDetail;
    int classificationId = 0;

    PELMORA_GAME_RECORD(MCardSkill)
};
