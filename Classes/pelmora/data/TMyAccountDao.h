#pragma once
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

// The signed-in player's row of the account table; it keeps no rows of its own.
class TMyAccountDao {
public:
    // The row of the signed-in account id; the null row (with the miss logged) before the
    // platform knows the id, or when the table lacks it.
    static const TAccount& selectMyTAccount() {
        return TAccountDao::selectById(PlatformUtils::getAccountId<long long>());
    }
};
