#pragma once
// One of the player's warehouses.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class TUserCardWarehouse {
public:
    std::int64_t userCardWarehouseId = 0;

    PELMORA_GAME_RECORD(TUserCardWarehouse)
};
