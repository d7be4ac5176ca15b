#pragma once
// How often the player bought from a sale.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class TSaleBuyCount {
public:
    std::int64_t accountId = 0;
    int saleId = 0;
    int buyCount = 0;

    PELMORA_GAME_RECORD(TSaleBuyCount)
};
