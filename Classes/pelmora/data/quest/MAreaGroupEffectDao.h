/*
 * Keys group effects by areaGroupEffectId, so one country can have several at once.
 */
#pragma once
#include "Classes/pelmora/data/quest/MAreaGroupEffect.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MAreaGroupEffectDao : public GameDataDao<MAreaGroupEffectDao, MAreaGroupEffect, int> {
public:
    static Key keyOf(const MAreaGroupEffect& r) { return Key(r.areaGroupEffectId); }
};
