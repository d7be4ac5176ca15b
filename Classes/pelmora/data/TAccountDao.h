#pragma once
#include <cstdint>

#include "Classes/pelmora/data/TAccount.h"
#include "Classes/zelklib/data/GameDataDao.h"
#include "engine/base/Log.h"

class TAccountDao : public GameDataDao<TAccountDao, TAccount, std::int64_t> {
public:
    static Key keyOf(const TAccount& r) { return Key(r.accountId); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
    // The only table that says when a row is missing: the account is expected to be there.
    static const TAccount& selectById(std::int64_t accountId) {
        const TAccount& row = GameDataDao::selectById(accountId);
        if (&row == &NullObject)
            engine::log(engine::LogLevel::Debug, "TAccountDao::selectById NullObject accountId = %lld",
                        static_cast<long long>(accountId));
        return row;
    }
};
