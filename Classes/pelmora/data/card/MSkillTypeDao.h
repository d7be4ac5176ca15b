/*
 * Keys rows by skillType; the four sort headings are payload outside the key.
 */
#pragma once

#include "Classes/pelmora/data/card/MSkillType.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MSkillTypeDao : public GameDataDao<MSkillTypeDao, MSkillType, int> {
public:
    static Key keyOf(const MSkillType& r) { return Key(r.skillType); }
};
