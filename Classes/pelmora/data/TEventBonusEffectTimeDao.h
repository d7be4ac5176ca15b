#pragma once
#include <cstdint>

#include "Classes/pelmora/data/TEventBonusEffectTime.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TEventBonusEffectTimeDao
    : public GameDataDao<TEventBonusEffectTimeDao, TEventBonusEffectTime, std::int64_t, std::int64_t> {
public:
    static Key keyOf(const TEventBonusEffectTime& r) { return Key(r.accountId, r.planEventId); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
