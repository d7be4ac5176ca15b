#pragma once
// A bonus effect: its kind, amount, targets and icon text.
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MBonusEffect {
public:
    int bonusEffectId = 0;
    int bonusEffectType = 0;
    int bonusEffectTime = 0;
    int bonusEffectParam = 0;
    RecordText targetParam;
    RecordText iconText;

    PELMORA_GAME_RECORD(MBonusEffect)
};
