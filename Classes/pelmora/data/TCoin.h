#pragma once
// The player's stone balance: paid and free; readers take their sum.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/utils/Saturate.h"

class TCoin {
public:
    std::int64_t accountId = 0;
    // A reply's balance beyond 32 bits is kept at the limit; readers add the two in 64 bits.
    int coin = 0;  // paid
    int fCoin = 0; // free

    // Paid and free together, in 64 bits.
    std::int64_t total() const { return saturate::add(std::int64_t{coin}, fCoin); }

    PELMORA_GAME_RECORD(TCoin)
};
