#pragma once
// A boost item of puzzle-mission quests: a bonus of one type (1 interval maximum, 2 skill, 3 fever).
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MPuzzleBonusEffect {
public:
    int puzzleBonusEffectId = 0;
    int effectType = 0;
    int effectVal = 0;
    RecordText selectedEffectImg; // the boost item's icon

    PELMORA_GAME_RECORD(MPuzzleBonusEffect)
    bool operator==(const MPuzzleBonusEffect&) const = default;
};
