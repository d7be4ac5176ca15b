#pragma once
// An award event story already shown to the player: the row's presence is the mark.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class TReadAwardStory {
public:
    std::int64_t accountId = 0;
    int awardEventId = 0;
    int seqNo = 0;

    PELMORA_GAME_RECORD(TReadAwardStory)
};
