#pragma once
#include <cstdint>

#include "Classes/pelmora/data/event/TTweetVoteStatus.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TTweetVoteStatusDao : public GameDataDao<TTweetVoteStatusDao, TTweetVoteStatus, std::int64_t, int> {
public:
    static Key keyOf(const TTweetVoteStatus& r) { return Key(r.accountId, r.awardEventId); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
