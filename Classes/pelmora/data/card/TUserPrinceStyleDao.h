#pragma once
#include <cstdint>

#include "Classes/pelmora/data/card/TUserPrinceStyle.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TUserPrinceStyleDao
    : public GameDataDao<TUserPrinceStyleDao, TUserPrinceStyle, std::int64_t, std::int64_t> {
public:
    static Key keyOf(const TUserPrinceStyle& r) { return Key(r.accountId, r.princeStyleId); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
