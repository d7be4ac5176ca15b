#pragma once
#include <cstdint>

#include "Classes/pelmora/data/TCoin.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TCoinDao : public GameDataDao<TCoinDao, TCoin, std::int64_t> {
public:
    static Key keyOf(const TCoin& r) { return Key(r.accountId); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
