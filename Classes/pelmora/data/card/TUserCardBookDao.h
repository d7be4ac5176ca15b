#pragma once
#include <cstdint>

#include "Classes/pelmora/data/card/TUserCardBook.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TUserCardBookDao : public GameDataDao<TUserCardBookDao, TUserCardBook, std::int64_t, std::int64_t> {
public:
    static Key keyOf(const TUserCardBook& r) { return Key(r.accountId, r.cardId); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
