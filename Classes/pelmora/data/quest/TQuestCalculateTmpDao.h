#pragma once
#include <cstdint>

#include "Classes/pelmora/data/quest/TQuestCalculateTmp.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TQuestCalculateTmpDao
    : public GameDataDao<TQuestCalculateTmpDao, TQuestCalculateTmp, std::int64_t, std::int64_t> {
public:
    static Key keyOf(const TQuestCalculateTmp& r) { return Key(r.accountId, r.questId); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
