#pragma once
#include <cstdint>

#include "Classes/pelmora/data/event/TPuzzleMissionStatus.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TPuzzleMissionStatusDao
    : public GameDataDao<TPuzzleMissionStatusDao, TPuzzleMissionStatus, std::int64_t, int> {
public:
    static Key keyOf(const TPuzzleMissionStatus& r) { return Key(r.accountId, r.puzzleMissionId); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
