/*
 * Keys bonus effects by bonusEffectId alone, so effects of the same type can coexist.
 */
#pragma once
#include "Classes/pelmora/data/quest/MBonusEffect.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MBonusEffectDao : public GameDataDao<MBonusEffectDao, MBonusEffect, int> {
public:
    static Key keyOf(const MBonusEffect& r) { return Key(r.bonusEffectId); }
};
