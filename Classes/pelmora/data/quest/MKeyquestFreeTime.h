#pragma once
// A date window in which a key quest is open for free.
#include "Classes/zelklib/data/RecordSchema.h"

class MKeyquestFreeTime {
public:
    int keyquestId = 0;
    int dateActivationId = 0;

    PELMORA_GAME_RECORD(MKeyquestFreeTime)
};
