#pragma once
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/TAccountDateStatus.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TAccountDateStatusDao : public GameDataDao<TAccountDateStatusDao, TAccountDateStatus, std::int64_t> {
public:
    static Key keyOf(const TAccountDateStatus& r) { return Key(r.accountId); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
