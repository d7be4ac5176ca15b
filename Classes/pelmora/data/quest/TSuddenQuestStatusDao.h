#pragma once
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/quest/TSuddenQuestStatus.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TSuddenQuestStatusDao
    : public GameDataDao<TSuddenQuestStatusDao, TSuddenQuestStatus, std::int64_t, int, std::string> {
public:
    static Key keyOf(const TSuddenQuestStatus& r) { return Key(r.accountId, r.suddenId, r.textDate); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
