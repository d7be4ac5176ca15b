/*
 * Plain record whose fields start at zero or empty; accountId with houseId keys it.
 */
#pragma once
// A warehouse the player owns.

#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class TUserCardWarehouse {
public:
    std::int64_t accountId = 0;
    int houseId = 0;
    std::string houseName;

    PELMORA_GAME_RECORD(TUserCardWarehouse)
};
