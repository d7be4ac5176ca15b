/*
 * Keys effects by skill and sequence number, so a skill can have several effects in order.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/card/MCardSkillEffect.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MCardSkillEffectDao : public GameDataDao<MCardSkillEffectDao, MCardSkillEffect, std::int64_t, int> {
public:
    static Key keyOf(const MCardSkillEffect& r) { return Key(r.skillId, r.skillEffectSeqNo); }
};
