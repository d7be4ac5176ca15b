#pragma once
// Total experience at which a level of an experience curve is reached.

#include "Classes/zelklib/data/RecordSchema.h"

class MCardLevelUpExp {
public:
    int levelUpId = 0;
    int cardLevel = 0;
    int totalExp = 0;

    PELMORA_GAME_RECORD(MCardLevelUpExp)
};
