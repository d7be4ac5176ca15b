#pragma once
#include <cstdint>

#include "Classes/pelmora/data/quest/TQuestGroupStatus.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TQuestGroupStatusDao
    : public GameDataDao<TQuestGroupStatusDao, TQuestGroupStatus, std::int64_t, std::int64_t> {
public:
    static Key keyOf(const TQuestGroupStatus& r) { return Key(r.accountId, r.questGroupId); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
