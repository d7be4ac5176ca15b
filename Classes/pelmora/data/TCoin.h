#pragma once
// The player's stone balance: paid and free; readers take their sum.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class TCoin {
public:
    std::int64_t accountId = 0;
    // 64-bit: a balance beyond 32 bits from a reply is kept whole.
    std::int64_t coin = 0;  // paid
    std::int64_t fCoin = 0; // free

    PELMORA_GAME_RECORD(TCoin)
    bool operator==(const TCoin&) const = default;
};
