#pragma once
// A prince nominated in an award event.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class MNominatedCard {
public:
    int awardEventId = 0;
    std::int64_t cardId = 0;
    int thanksVoiceType = 0;

    PELMORA_GAME_RECORD(MNominatedCard)
};
