#pragma once
// Whether the player has seen an area effect's animation (0: not yet).
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class TAreaEffectStatus {
public:
    std::int64_t accountId = 0;
    int areaEffectId = 0;
    int viewStatus = 0;

    PELMORA_GAME_RECORD(TAreaEffectStatus)
};
