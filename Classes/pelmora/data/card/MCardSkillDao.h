/*
 * Keys skills by skillId alone; the active phase takes no part in it.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/card/MCardSkill.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MCardSkillDao : public GameDataDao<MCardSkillDao, MCardSkill, std::int64_t> {
public:
    static Key keyOf(const MCardSkill& r) { return Key(r.skillId); }
};
