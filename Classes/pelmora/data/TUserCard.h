#pragma once
// The player's card.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class TUserCard {
public:
    std::int64_t userCardId = 0;
    std::int64_t cardId = 0;
    int cardLevel = 0;
    std::int64_t princeStyleId = 0;

    PELMORA_GAME_RECORD(TUserCard)
};
