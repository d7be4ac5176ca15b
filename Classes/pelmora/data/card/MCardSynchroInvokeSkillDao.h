/*
 * Keys rows by synchroSkillId alone, so rows that differ just in skillId or skillLevel have equal
 * keys.
 */
#pragma once

#include "Classes/pelmora/data/card/MCardSynchroInvokeSkill.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MCardSynchroInvokeSkillDao
    : public GameDataDao<MCardSynchroInvokeSkillDao, MCardSynchroInvokeSkill, int> {
public:
    static Key keyOf(const MCardSynchroInvokeSkill& r) { return Key(r.synchroSkillId); }
};
