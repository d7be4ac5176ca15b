#pragma once
// A skill of a card and its role on it.

#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class MCardHaveSkill {
public:
    std::int64_t cardId = 0;
    int seqNo = 0;
    std::int64_t skillId = 0;
    int skillDivision = 0;

    PELMORA_GAME_RECORD(MCardHaveSkill)
};
