#pragma once
#include <cstdint>

#include "Classes/pelmora/data/TUserItem.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TUserItemDao : public GameDataDao<TUserItemDao, TUserItem, std::int64_t, std::int64_t> {
public:
    static Key keyOf(const TUserItem& r) { return Key(r.accountId, r.itemId); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
