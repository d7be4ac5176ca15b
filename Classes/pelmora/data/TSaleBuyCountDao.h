#pragma once
#include <cstdint>

#include "Classes/pelmora/data/TSaleBuyCount.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TSaleBuyCountDao : public GameDataDao<TSaleBuyCountDao, TSaleBuyCount, std::int64_t, int> {
public:
    static Key keyOf(const TSaleBuyCount& r) { return Key(r.accountId, r.saleId); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
