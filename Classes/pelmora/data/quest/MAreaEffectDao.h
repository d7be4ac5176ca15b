/*
 * Keys area effects by areaEffectId, an int unlike the area table's key.
 */
#pragma once
#include "Classes/pelmora/data/quest/MAreaEffect.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MAreaEffectDao : public GameDataDao<MAreaEffectDao, MAreaEffect, int> {
public:
    static Key keyOf(const MAreaEffect& r) { return Key(r.areaEffectId); }
};
