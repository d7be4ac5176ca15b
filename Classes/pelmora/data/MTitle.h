#pragma once
// A title of the score challenge: the title points it needs and its reward.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MTitle {
public:
    int titleId = 0;
    RecordText titleName;
    std::int64_t needTitlePoint = 0;
    int titleRank = 0;
    int titleBonusRate = 0;
    int objectType = 0;
    std::int64_t objectId = 0;
    int amount = 0;

    PELMORA_GAME_RECORD(MTitle)
};
