#pragma once
// A card the player has met.

#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class TUserCardBook {
public:
    std::int64_t accountId = 0;
    std::int64_t cardId = 0;
    int enhanceType = 0;
    int welcomePartyOpenFlg = 0;

    PELMORA_GAME_RECORD(TUserCardBook)
};
