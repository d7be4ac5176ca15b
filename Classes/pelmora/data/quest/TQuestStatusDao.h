#pragma once
#include <cstdint>

#include "Classes/pelmora/data/quest/TQuestStatus.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TQuestStatusDao : public GameDataDao<TQuestStatusDao, TQuestStatus, std::int64_t, std::int64_t> {
public:
    static Key keyOf(const TQuestStatus& r) { return Key(r.accountId, r.questId); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
