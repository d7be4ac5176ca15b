#pragma once
#include "Classes/pelmora/data/TAccount.h"

// The signed-in player's row of the account table; it keeps no rows of its own.
class TMyAccountDao {
public:
    // The row of the platform's account id; before the platform knows the id (0) or when the
    // table lacks the row, the null row, with the miss logged.
    static const TAccount& selectMyTAccount();
};
