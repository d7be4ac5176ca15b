#pragma once
#include <cstdint>

#include "Classes/pelmora/data/story/TUseStoryItem.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TUseStoryItemDao : public GameDataDao<TUseStoryItemDao, TUseStoryItem, std::int64_t, std::int64_t> {
public:
    static Key keyOf(const TUseStoryItem& r) { return Key(r.accountId, r.storyId); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
