#pragma once
// A boost item of puzzle-mission quests: a bonus of one type (1 interval maximum, 2 skill, 3 fever),
// its price and its images.
#include <string>

#include "Classes/pelmora/data/event/EventTypes.h"
#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MPuzzleBonusEffect {
public:
    int bonusEffectId = 0;
    int effectType = 0; // arrives as decimal text
    int effectVal = 0;
    PuzzleBonusCostType costType{};
    int costNum = 0;
    RecordText bonusText; // "<effect_val>" stands for effectVal
    RecordText effectImg;
    RecordText selectedEffectImg; // the boost item's icon

    PELMORA_GAME_RECORD(MPuzzleBonusEffect)
};
