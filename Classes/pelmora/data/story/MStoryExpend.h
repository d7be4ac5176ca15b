#pragma once
// What opening a story costs: an item and a count (the story's expendSerialId).

#include "Classes/zelklib/data/RecordSchema.h"

class MStoryExpend {
public:
    int expendSerialId = 0;
    int expendType = 0;
    int expendId = 0;
    int expendCount = 0;

    PELMORA_GAME_RECORD(MStoryExpend)
};
