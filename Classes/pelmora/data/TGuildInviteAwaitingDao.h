#pragma once
#include <cstdint>

#include "Classes/pelmora/data/TGuildInviteAwaiting.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TGuildInviteAwaitingDao
    : public GameDataDao<TGuildInviteAwaitingDao, TGuildInviteAwaiting, std::int64_t> {
public:
    static Key keyOf(const TGuildInviteAwaiting& r) { return Key(r.accountId); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
