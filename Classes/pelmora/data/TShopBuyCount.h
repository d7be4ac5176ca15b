#pragma once
// How often the player bought one shop unit.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class TShopBuyCount {
public:
    std::int64_t accountId = 0;
    int shopItemUnitId = 0;
    int buyCount = 0;
    int totalBuyCount = 0;

    PELMORA_GAME_RECORD(TShopBuyCount)
};
