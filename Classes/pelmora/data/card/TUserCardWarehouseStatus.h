#pragma once
// An owned card that lies in a warehouse.

#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class TUserCardWarehouseStatus {
public:
    std::int64_t userCardId = 0;
    std::int64_t accountId = 0;
    int houseId = 0;

    PELMORA_GAME_RECORD(TUserCardWarehouseStatus)
};
