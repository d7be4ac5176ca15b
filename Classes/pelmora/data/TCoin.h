#pragma once
// The player's stone balance: paid and free.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class TCoin {
public:
    std::int64_t accountId = 0;
    std::int64_t coin = 0;
    std::int64_t fCoin = 0;

    PELMORA_GAME_RECORD(TCoin)
    bool operator==(const TCoin&) const = default;
};
