#pragma once
#include "Classes/pelmora/data/TAccountDao.h"

// The signed-in player's row of the account table.
class TMyAccountDao : public TAccountDao {
public:
    // The table holds the signed-in player's row only: its first row, else the null row.
    static const TAccount& selectMyTAccount() {
        auto [it, end] = selectAll();
        return it == end ? NullObject : it->second;
    }
};
