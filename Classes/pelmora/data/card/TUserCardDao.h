#pragma once
#include <cstdint>

#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TUserCardDao : public GameDataDao<TUserCardDao, TUserCard, std::int64_t> {
public:
    static Key keyOf(const TUserCard& r) { return Key(r.userCardId); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
