#pragma once
#include <cstdint>

#include "Classes/pelmora/data/quest/MNpcSkillLv.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MNpcSkillLvDao : public GameDataDao<MNpcSkillLvDao, MNpcSkillLv, std::int64_t, std::int64_t> {
public:
    static Key keyOf(const MNpcSkillLv& r) { return Key(r.npcId, r.skillId); }
};
