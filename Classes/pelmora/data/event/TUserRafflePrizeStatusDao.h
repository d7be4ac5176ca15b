/*
 * Indexes prize states by account, raffle box part and prize.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/event/TUserRafflePrizeStatus.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TUserRafflePrizeStatusDao : public GameDataDao<TUserRafflePrizeStatusDao, TUserRafflePrizeStatus,
                                                     std::int64_t, std::int64_t, std::int64_t> {
public:
    static Key keyOf(const TUserRafflePrizeStatus& r) {
        // All three parts are 64-bit integers, so the compiler would not notice a changed order.
        return Key(r.accountId, r.raffleBoxPartId, r.rafflePrizeId);
    }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        // Both arguments are fixed at false, whatever the caller passed.
        GameDataDao::resetEntities(table, false, false);
    }
};
