#pragma once
#include <cstdint>

#include "Classes/pelmora/data/story/TStoryStatus.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TStoryStatusDao : public GameDataDao<TStoryStatusDao, TStoryStatus, std::int64_t, std::int64_t> {
public:
    static Key keyOf(const TStoryStatus& r) { return Key(r.accountId, r.storyId); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
