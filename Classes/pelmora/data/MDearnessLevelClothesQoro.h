#pragma once
// The second table of dearness levels, consulted where MDearnessLevel has no row of a
// level; its openDate is carried but never compared.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MDearnessLevelClothesQoro {
public:
    std::int64_t dearnessLevelId = 0;
    int dearnessLevel = 0;
    std::int64_t totalExp = 0;
    std::string openDate;
    int dearnessQuestBonus = 0; // in ten-thousandths

    PELMORA_GAME_RECORD(MDearnessLevelClothesQoro)
};
