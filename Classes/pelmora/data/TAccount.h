#pragma once
// The signed-in player's account row: the fields the resource layer reads.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class TAccount {
public:
    std::int64_t accountId = 0;
    int cardLimit = 0;

    PELMORA_GAME_RECORD(TAccount)
};
