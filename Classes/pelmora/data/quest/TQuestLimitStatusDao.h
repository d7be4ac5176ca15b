#pragma once
#include <cstdint>

#include "Classes/pelmora/data/quest/TQuestLimitStatus.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TQuestLimitStatusDao
    : public GameDataDao<TQuestLimitStatusDao, TQuestLimitStatus, std::int64_t, std::int64_t> {
public:
    static Key keyOf(const TQuestLimitStatus& r) { return Key(r.accountId, r.questPlayLimitCountId); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
