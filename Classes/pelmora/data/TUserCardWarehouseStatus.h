#pragma once
// A user card kept in a warehouse.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class TUserCardWarehouseStatus {
public:
    std::int64_t userCardId = 0;

    PELMORA_GAME_RECORD(TUserCardWarehouseStatus)
};
