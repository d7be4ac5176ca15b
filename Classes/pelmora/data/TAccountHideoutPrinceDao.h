#pragma once
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/TAccountHideoutPrince.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TAccountHideoutPrinceDao
    : public GameDataDao<TAccountHideoutPrinceDao, TAccountHideoutPrince, std::int64_t, std::string> {
public:
    static Key keyOf(const TAccountHideoutPrince& r) { return Key(r.accountId, r.characterId); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
