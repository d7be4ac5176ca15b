#pragma once
#include <cstdint>

#include "Classes/pelmora/data/quest/TScoremodeRecode.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TScoremodeRecodeDao
    : public GameDataDao<TScoremodeRecodeDao, TScoremodeRecode, std::int64_t, int, ScoreType, TermType> {
public:
    static Key keyOf(const TScoremodeRecode& r) {
        return Key(r.accountId, r.scoremodeId, r.scoreType, r.termType);
    }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
