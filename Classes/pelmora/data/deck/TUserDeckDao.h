#pragma once
#include <cstdint>

#include "Classes/pelmora/data/deck/TUserDeck.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TUserDeckDao : public GameDataDao<TUserDeckDao, TUserDeck, std::int64_t, int> {
public:
    static Key keyOf(const TUserDeck& r) { return Key(r.accountId, r.deckNo); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
