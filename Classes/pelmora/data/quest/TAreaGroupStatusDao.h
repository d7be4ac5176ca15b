#pragma once
#include <cstdint>

#include "Classes/pelmora/data/quest/TAreaGroupStatus.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TAreaGroupStatusDao
    : public GameDataDao<TAreaGroupStatusDao, TAreaGroupStatus, std::int64_t, std::int64_t> {
public:
    static Key keyOf(const TAreaGroupStatus& r) { return Key(r.accountId, r.areaGroupId); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
