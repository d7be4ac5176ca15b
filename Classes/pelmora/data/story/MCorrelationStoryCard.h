#pragma once
// A prince of the relation a correlation group shows.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class MCorrelationStoryCard {
public:
    int correlationGroupId = 0;
    int cardSeqNo = 0;
    std::int64_t cardId = 0;

    PELMORA_GAME_RECORD(MCorrelationStoryCard)
};
