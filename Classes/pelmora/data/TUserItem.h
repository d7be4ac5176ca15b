#pragma once
// How many of one item the player holds.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class TUserItem {
public:
    std::int64_t accountId = 0;
    std::int64_t itemId = 0;
    int num = 0;

    PELMORA_GAME_RECORD(TUserItem)
};
