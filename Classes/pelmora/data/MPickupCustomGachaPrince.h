#pragma once
// One prince offered for selection in a pickup-custom gacha. Built from gacha
// replies; its table is filled by nobody.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class MPickupCustomGachaPrince {
public:
    std::int64_t pickupCustomGachaId = 0;
    int seqNo = 0;
    std::int64_t cardId = 0;

    PELMORA_GAME_RECORD(MPickupCustomGachaPrince)
};
