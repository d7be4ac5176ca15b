#pragma once
#include <cstdint>

#include "Classes/pelmora/data/event/TUserRaffleBoxPartStatus.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TUserRaffleBoxPartStatusDao
    : public GameDataDao<TUserRaffleBoxPartStatusDao, TUserRaffleBoxPartStatus, std::int64_t, std::int64_t> {
public:
    static Key keyOf(const TUserRaffleBoxPartStatus& r) { return Key(r.accountId, r.raffleBoxPartId); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
