#pragma once
#include <cstdint>

#include "Classes/pelmora/data/event/TPuzzleEventStillStatus.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TPuzzleEventStillStatusDao
    : public GameDataDao<TPuzzleEventStillStatusDao, TPuzzleEventStillStatus, std::int64_t, int> {
public:
    static Key keyOf(const TPuzzleEventStillStatus& r) { return Key(r.accountId, r.puzzleEventStillId); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
