#pragma once
#include <cstdint>

#include "Classes/pelmora/data/story/TSelectedChoice.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TSelectedChoiceDao
    : public GameDataDao<TSelectedChoiceDao, TSelectedChoice, std::int64_t, std::int64_t> {
public:
    static Key keyOf(const TSelectedChoice& r) { return Key(r.accountId, r.textUnitId); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
