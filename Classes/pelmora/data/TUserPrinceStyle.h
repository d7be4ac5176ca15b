#pragma once
// A prince style the player has.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class TUserPrinceStyle {
public:
    std::int64_t princeStyleId = 0;
    int status = 0;
    std::int64_t ownUserCardId = 0;

    PELMORA_GAME_RECORD(TUserPrinceStyle)
};
