#pragma once
// A style the player owns; status 0 new, 1 announced, 2 owned, 3 worn by ownUserCardId.

#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class TUserPrinceStyle {
public:
    std::int64_t accountId = 0;
    std::int64_t princeStyleId = 0;
    int status = 0;
    std::int64_t ownUserCardId = 0;

    PELMORA_GAME_RECORD(TUserPrinceStyle)
};
