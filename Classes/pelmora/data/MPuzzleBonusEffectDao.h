/*
 * Keys the boost item table by bonusEffectId, so several items may share one effect type.
 */
#pragma once
#include "Classes/pelmora/data/MPuzzleBonusEffect.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MPuzzleBonusEffectDao : public GameDataDao<MPuzzleBonusEffectDao, MPuzzleBonusEffect, int> {
public:
    static Key keyOf(const MPuzzleBonusEffect& r) { return Key(r.bonusEffectId); }
};
