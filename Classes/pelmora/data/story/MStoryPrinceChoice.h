#pragma once
// One prince offered at a prince-choice line, and the unit that follows when he is picked.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class MStoryPrinceChoice {
public:
    int choicePrinceStoryId = 0;
    std::int64_t textUnitId = 0;
    std::int64_t cardId = 0;
    std::int64_t nextTextUnitId = 0;

    PELMORA_GAME_RECORD(MStoryPrinceChoice)
};
