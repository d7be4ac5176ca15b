#pragma once
#include <cstdint>

#include "Classes/pelmora/data/quest/MMonsterAbnormalConditionResistance.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MMonsterAbnormalConditionResistanceDao
    : public GameDataDao<MMonsterAbnormalConditionResistanceDao, MMonsterAbnormalConditionResistance,
                         std::int64_t, int> {
public:
    static Key keyOf(const MMonsterAbnormalConditionResistance& r) { return Key(r.monsterId, r.seqNo); }
    // Walks the monster's rows from seqNo 1 while they run without a gap.
    static bool isByAbnormalType(std::int64_t monsterId, AbnormalConditionType type) {
        for (int seq = 1; isById(monsterId, seq); ++seq)
            if (selectById(monsterId, seq).abnormalCondition == type) return true;
        return false;
    }
};
