#pragma once
// How a style or a card form is obtained.

#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MStyleOpenCondition {
public:
    int styleOpenConditionId = 0;
    int styleOpenType = 0;
    RecordText targetParam;

    PELMORA_GAME_RECORD(MStyleOpenCondition)
};
