/*
 * Keys effects by their own id, so one quest group type can have several windows.
 */
#pragma once
#include "Classes/pelmora/data/quest/MTermQuestEffect.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MTermQuestEffectDao : public GameDataDao<MTermQuestEffectDao, MTermQuestEffect, int> {
public:
    static Key keyOf(const MTermQuestEffect& r) { return Key(r.termQuestEffectId); }
};
