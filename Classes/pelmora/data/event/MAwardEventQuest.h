#pragma once
// The key quest of a voting time.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class MAwardEventQuest {
public:
    int votingTimeId = 0;
    int keyquestId = 0;

    PELMORA_GAME_RECORD(MAwardEventQuest)
};
