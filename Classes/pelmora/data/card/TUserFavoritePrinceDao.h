#pragma once
#include <cstdint>

#include "Classes/pelmora/data/card/TUserFavoritePrince.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TUserFavoritePrinceDao
    : public GameDataDao<TUserFavoritePrinceDao, TUserFavoritePrince, std::int64_t, int> {
public:
    static Key keyOf(const TUserFavoritePrince& r) { return Key(r.accountId, r.seqNo); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
