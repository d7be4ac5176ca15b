#pragma once
#include <cstdint>

#include "Classes/pelmora/data/TAccount.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TMyAccountDao : public GameDataDao<TMyAccountDao, TAccount, std::int64_t> {
public:
    static Key keyOf(const TAccount& r) { return Key(r.accountId); }
    // The table holds the signed-in player's row only: its first row, else the null row.
    static const TAccount& selectMyTAccount() {
        auto [it, end] = selectAll();
        return it == end ? NullObject : it->second;
    }
};
