/*
 * Keeps gift tallies by account, character and item.
 */
#pragma once
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/TAccountHideoutPresent.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TAccountHideoutPresentDao : public GameDataDao<TAccountHideoutPresentDao, TAccountHideoutPresent,
                                                     std::int64_t, std::string, std::int64_t> {
public:
    // The date spot and time are no part of this key, unlike that of the date gifts, so a
    // character has one tally per item.
    static Key keyOf(const TAccountHideoutPresent& r) { return Key(r.accountId, r.characterId, r.itemId); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
