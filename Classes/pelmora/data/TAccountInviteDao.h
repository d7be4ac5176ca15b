#pragma once
#include <cstdint>

#include "Classes/pelmora/data/TAccountInvite.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TAccountInviteDao : public GameDataDao<TAccountInviteDao, TAccountInvite, std::int64_t> {
public:
    static Key keyOf(const TAccountInvite& r) { return Key(r.accountId); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
