#pragma once
#include <cstdint>

#include "Classes/pelmora/data/TPaymentStatus.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TPaymentStatusDao
    : public GameDataDao<TPaymentStatusDao, TPaymentStatus, std::int64_t, PurchasePlatformType> {
public:
    static Key keyOf(const TPaymentStatus& r) { return Key(r.accountId, r.platformType); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
    static void deleteAllEntity() { getInstance()->_entities.clear(); }
};
