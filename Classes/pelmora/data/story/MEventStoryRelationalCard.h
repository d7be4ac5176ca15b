#pragma once
// A prince an event is related to.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class MEventStoryRelationalCard {
public:
    int eventId = 0;
    std::int64_t cardId = 0;
    int seqNo = 0;

    PELMORA_GAME_RECORD(MEventStoryRelationalCard)
};
