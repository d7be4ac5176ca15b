#pragma once
#include <cstdint>

#include "Classes/pelmora/data/quest/TQuestGroupBadgeStatus.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TQuestGroupBadgeStatusDao
    : public GameDataDao<TQuestGroupBadgeStatusDao, TQuestGroupBadgeStatus, std::int64_t, int> {
public:
    static Key keyOf(const TQuestGroupBadgeStatus& r) { return Key(r.accountId, r.questGroupBadgeId); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
