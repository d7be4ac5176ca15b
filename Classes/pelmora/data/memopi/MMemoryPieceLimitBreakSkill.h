#pragma once
// The skills of a memory piece at one limit-break count.

#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class MMemoryPieceLimitBreakSkill {
public:
    std::int64_t memoryPieceId = 0;
    int limitBreakCount = 0;
    std::int64_t normalSkillId = 0;
    std::int64_t extraSkillId = 0;
    std::int64_t specialSkillId = 0;

    PELMORA_GAME_RECORD(MMemoryPieceLimitBreakSkill)
};
