#pragma once
#include <cstdint>

#include "Classes/pelmora/data/event/TPuzzleEvent.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TPuzzleEventDao : public GameDataDao<TPuzzleEventDao, TPuzzleEvent, std::int64_t, std::int64_t> {
public:
    static Key keyOf(const TPuzzleEvent& r) { return Key(r.accountId, r.planEventId); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
