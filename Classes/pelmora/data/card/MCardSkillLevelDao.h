/*
 * Keys level rows by skill and level, so each level can carry its own activeConditionNum.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/card/MCardSkillLevel.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MCardSkillLevelDao : public GameDataDao<MCardSkillLevelDao, MCardSkillLevel, std::int64_t, int> {
public:
    static Key keyOf(const MCardSkillLevel& r) { return Key(r.skillId, r.skillLevel); }
};
