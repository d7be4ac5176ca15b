#pragma once
// Which voice actor voices which card; a card's actor is its first row in key order.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class MCvInside {
public:
    int cvId = 0;
    int seqNo = 0;
    std::int64_t cardId = 0;

    PELMORA_GAME_RECORD(MCvInside)
};
