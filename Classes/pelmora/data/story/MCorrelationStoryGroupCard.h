#pragma once
// A prince of a correlation story group's set.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class MCorrelationStoryGroupCard {
public:
    int correlationStoryGroupCardGroupId = 0;
    int groupSeqNo = 0;
    std::int64_t cardId = 0;

    PELMORA_GAME_RECORD(MCorrelationStoryGroupCard)
};
