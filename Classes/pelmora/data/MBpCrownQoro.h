#pragma once
// The crowns needed in all to reach one celebration-pass level.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class MBpCrownQoro {
public:
    int lv = 0;
    int num = 0;

    PELMORA_GAME_RECORD(MBpCrownQoro)
};
