#pragma once
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/TAccountHideoutClothes.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TAccountHideoutClothesDao
    : public GameDataDao<TAccountHideoutClothesDao, TAccountHideoutClothes, std::int64_t, std::int64_t> {
public:
    static Key keyOf(const TAccountHideoutClothes& r) { return Key(r.accountId, r.hideoutClothesGroupId); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
