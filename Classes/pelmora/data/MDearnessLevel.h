#pragma once
// One dearness level of the hideout princes: the points it needs and the quest bonus
// it gives the prince's card.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MDearnessLevel {
public:
    std::int64_t dearnessLevelId = 0;
    int dearnessLevel = 0;
    std::int64_t totalExp = 0;
    RecordText openDate;
    int dearnessQuestBonus = 0; // in ten-thousandths

    PELMORA_GAME_RECORD(MDearnessLevel)
};
