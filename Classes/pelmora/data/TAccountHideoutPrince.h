#pragma once
// The player's state with one hideout prince: dearness, item count and clothes.

#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class TAccountHideoutPrince {
public:
    std::int64_t accountId = 0;
    std::string characterId;
    int dearnessLevel = 0;
    std::int64_t totalDearnessPoint = 0;
    int hideoutItemNum = 0; // of the prince's own hideout item
    std::int64_t hideoutClothesId = 0;

    PELMORA_GAME_RECORD(TAccountHideoutPrince)
};
