#pragma once
// A change of the play cost of one quest group type within a date window.
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MTermQuestEffect {
public:
    int termQuestEffectId = 0;
    int questGroupType = 0;
    int effectParam = 0;
    int rounding = 0;
    RecordText effectStartDate;
    RecordText effectEndDate;

    PELMORA_GAME_RECORD(MTermQuestEffect)
};
