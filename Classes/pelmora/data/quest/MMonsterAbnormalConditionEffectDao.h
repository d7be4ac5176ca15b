#pragma once
#include <cstdint>

#include "Classes/pelmora/data/quest/MMonsterAbnormalConditionEffect.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MMonsterAbnormalConditionEffectDao
    : public GameDataDao<MMonsterAbnormalConditionEffectDao, MMonsterAbnormalConditionEffect, std::int64_t,
                         AbnormalConditionType> {
public:
    static Key keyOf(const MMonsterAbnormalConditionEffect& r) { return Key(r.id, r.abnormalCondition); }
};
