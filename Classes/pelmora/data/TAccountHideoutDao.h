#pragma once
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/TAccountHideout.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TAccountHideoutDao : public GameDataDao<TAccountHideoutDao, TAccountHideout, std::int64_t> {
public:
    static Key keyOf(const TAccountHideout& r) { return Key(r.accountId); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
