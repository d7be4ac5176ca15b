/*
 * Keys skill rows by memory piece and limit-break count together, so piece 7 can have separate
 * rows for counts 0 and 1.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/memopi/MMemoryPieceLimitBreakSkill.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MMemoryPieceLimitBreakSkillDao
    : public GameDataDao<MMemoryPieceLimitBreakSkillDao, MMemoryPieceLimitBreakSkill, std::int64_t, int> {
public:
    static Key keyOf(const MMemoryPieceLimitBreakSkill& r) { return Key(r.memoryPieceId, r.limitBreakCount); }
};
