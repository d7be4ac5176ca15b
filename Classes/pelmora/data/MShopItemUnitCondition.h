#pragma once
// One purchase condition of a shop unit.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MShopItemUnitCondition {
public:
    int shopItemUnitConditionId = 0;
    int shopItemUnitId = 0;
    int conditionType = 0;
    RecordText conditionParam; // kept as text; type 3 reads it as a buy count limit

    PELMORA_GAME_RECORD(MShopItemUnitCondition)
};
