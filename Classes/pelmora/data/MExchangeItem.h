#pragma once
// Exchange goods master row (the columns read so far).
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MExchangeItem {
public:
    std::int64_t exchangeItemId = 0;
    std::int64_t itemId = 0;
    int boxColor = 0;

    PELMORA_GAME_RECORD(MExchangeItem)
};
