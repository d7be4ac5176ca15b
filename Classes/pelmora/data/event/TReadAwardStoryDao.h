#pragma once
#include <cstdint>

#include "Classes/pelmora/data/event/TReadAwardStory.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TReadAwardStoryDao : public GameDataDao<TReadAwardStoryDao, TReadAwardStory, std::int64_t, int, int> {
public:
    static Key keyOf(const TReadAwardStory& r) { return Key(r.accountId, r.awardEventId, r.seqNo); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
