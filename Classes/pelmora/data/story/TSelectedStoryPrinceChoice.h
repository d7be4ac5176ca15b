#pragma once
// A prince choice the player made: the chosen MStoryPrinceChoice row and where.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class TSelectedStoryPrinceChoice {
public:
    std::int64_t accountId = 0;
    int choicePrinceStoryId = 0;
    std::int64_t textUnitId = 0;
    std::int64_t storyId = 0;

    PELMORA_GAME_RECORD(TSelectedStoryPrinceChoice)
};
