#pragma once
// One content of a shop unit: a number of one object.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class MShopItem {
public:
    int shopItemId = 0;
    int shopItemUnitId = 0;
    int objectType = 0;
    std::int64_t objectId = 0;
    int num = 0;

    PELMORA_GAME_RECORD(MShopItem)
};
