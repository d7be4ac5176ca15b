#pragma once
// A clothes group the player owns: the row's presence is the whole information.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class TAccountHideoutClothes {
public:
    std::int64_t accountId = 0;
    std::int64_t hideoutClothesGroupId = 0;

    PELMORA_GAME_RECORD(TAccountHideoutClothes)
};
