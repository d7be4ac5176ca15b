#pragma once
#include <cstdint>

#include "Classes/pelmora/data/quest/TAreaGroupBadgeStatus.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TAreaGroupBadgeStatusDao
    : public GameDataDao<TAreaGroupBadgeStatusDao, TAreaGroupBadgeStatus, std::int64_t, int> {
public:
    static Key keyOf(const TAreaGroupBadgeStatus& r) { return Key(r.accountId, r.areaGroupBadgeId); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
