#pragma once
// A change of the play cost of one quest group type within a date window.
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MTermQuestEffect {
public:
    int termQuestEffectId = 0;
    int questGroupType = 0;
    int effectParam = 0;
    int rounding = 0;
    std::string effectStartDate;
    std::string effectEndDate;

    PELMORA_GAME_RECORD(MTermQuestEffect)
    bool operator==(const MTermQuestEffect&) const = default;
};
