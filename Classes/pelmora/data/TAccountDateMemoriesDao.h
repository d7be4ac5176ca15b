/*
 * Keeps date memories under a four-part key, so the same character and spot can hold a separate
 * row for each time of day.
 */
#pragma once
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/TAccountDateMemories.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TAccountDateMemoriesDao : public GameDataDao<TAccountDateMemoriesDao, TAccountDateMemories,
                                                   std::int64_t, std::string, std::int64_t, DateTimeType> {
public:
    static Key keyOf(const TAccountDateMemories& r) {
        return Key(r.accountId, r.characterId, r.dateSpotId, r.dateTimeType);
    }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        // Both flags are fixed to false here, so the values a caller passes have no effect.
        GameDataDao::resetEntities(table, false, false);
    }
};
