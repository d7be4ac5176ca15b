#pragma once
#include <cstdint>

#include "Classes/pelmora/data/TIncentiveStatus.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TIncentiveStatusDao
    : public GameDataDao<TIncentiveStatusDao, TIncentiveStatus, int, int, std::int64_t> {
public:
    static Key keyOf(const TIncentiveStatus& r) { return Key(r.incentiveId, r.incentiveSeq, r.accountId); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
