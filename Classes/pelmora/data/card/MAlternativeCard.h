#pragma once
// An alternative version of a card and the main card it belongs to.

#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class MAlternativeCard {
public:
    std::int64_t cardId = 0;
    std::int64_t mainCardId = 0;
    int seqNo = 0;

    PELMORA_GAME_RECORD(MAlternativeCard)
};
