#pragma once
#include <cstdint>

#include "Classes/pelmora/data/card/TUserCardWarehouse.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TUserCardWarehouseDao
    : public GameDataDao<TUserCardWarehouseDao, TUserCardWarehouse, std::int64_t, int> {
public:
    static Key keyOf(const TUserCardWarehouse& r) { return Key(r.accountId, r.houseId); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
