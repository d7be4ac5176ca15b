#pragma once
#include <cstdint>

#include "Classes/pelmora/data/story/TGetStill.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TGetStillDao : public GameDataDao<TGetStillDao, TGetStill, std::int64_t, int> {
public:
    static Key keyOf(const TGetStill& r) { return Key(r.accountId, r.stillId); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
