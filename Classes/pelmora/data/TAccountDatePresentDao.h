/*
 * Keeps date gifts under the four parts that identify a date, plus the item.
 */
#pragma once
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/TAccountDatePresent.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TAccountDatePresentDao : public GameDataDao<TAccountDatePresentDao, TAccountDatePresent, std::int64_t,
                                                  std::string, std::int64_t, DateTimeType, std::int64_t> {
public:
    static Key keyOf(const TAccountDatePresent& r) {
        // Without itemId, two items received at the same spot and time would share one key; with
        // it, items 5 and 6 have separate rows.
        return Key(r.accountId, r.characterId, r.dateSpotId, r.dateTimeType, r.itemId);
    }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
