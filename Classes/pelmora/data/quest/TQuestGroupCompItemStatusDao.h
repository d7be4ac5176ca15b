#pragma once
#include <cstdint>

#include "Classes/pelmora/data/quest/TQuestGroupCompItemStatus.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TQuestGroupCompItemStatusDao
    : public GameDataDao<TQuestGroupCompItemStatusDao, TQuestGroupCompItemStatus, std::int64_t, std::int64_t,
                         std::int64_t> {
public:
    static Key keyOf(const TQuestGroupCompItemStatus& r) {
        return Key(r.accountId, r.questGroupCompItemId, r.seqNo);
    }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
