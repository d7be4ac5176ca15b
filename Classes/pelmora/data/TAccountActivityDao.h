#pragma once
#include <cstdint>

#include "Classes/pelmora/data/TAccountActivity.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TAccountActivityDao : public GameDataDao<TAccountActivityDao, TAccountActivity, std::int64_t> {
public:
    static Key keyOf(const TAccountActivity& r) { return Key(r.accountId); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
