#pragma once
#include <cstdint>

#include "Classes/pelmora/data/TShopBuyCount.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TShopBuyCountDao : public GameDataDao<TShopBuyCountDao, TShopBuyCount, std::int64_t, int> {
public:
    static Key keyOf(const TShopBuyCount& r) { return Key(r.accountId, r.shopItemUnitId); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
