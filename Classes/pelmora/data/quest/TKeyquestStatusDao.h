#pragma once
#include <cstdint>

#include "Classes/pelmora/data/quest/TKeyquestStatus.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TKeyquestStatusDao : public GameDataDao<TKeyquestStatusDao, TKeyquestStatus, std::int64_t, int> {
public:
    static Key keyOf(const TKeyquestStatus& r) { return Key(r.accountId, r.keyquestId); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
