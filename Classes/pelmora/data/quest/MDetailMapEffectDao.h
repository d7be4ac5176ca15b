#pragma once
#include "Classes/pelmora/data/quest/MDetailMapEffect.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MDetailMapEffectDao : public GameDataDao<MDetailMapEffectDao, MDetailMapEffect, int, int> {
public:
    static Key keyOf(const MDetailMapEffect& r) { return Key(r.detailMapEffectId, r.priority); }
    // An update only adds the rows of new keys: rows already held keep their values.
    // A single updateEntity still overwrites its row.
    void resetEntities(const cJSON* table, bool update, bool del) override;
};
