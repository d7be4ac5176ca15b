#pragma once
#include <cstdint>

#include "Classes/pelmora/data/quest/TAreaStatus.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TAreaStatusDao : public GameDataDao<TAreaStatusDao, TAreaStatus, std::int64_t, std::int64_t> {
public:
    static Key keyOf(const TAreaStatus& r) { return Key(r.accountId, r.areaId); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
