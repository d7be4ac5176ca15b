#pragma once
#include <cstdint>

#include "Classes/pelmora/data/quest/TAreaEffectStatus.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TAreaEffectStatusDao : public GameDataDao<TAreaEffectStatusDao, TAreaEffectStatus, std::int64_t, int> {
public:
    static Key keyOf(const TAreaEffectStatus& r) { return Key(r.accountId, r.areaEffectId); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
