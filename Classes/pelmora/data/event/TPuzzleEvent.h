#pragma once
// The still the player has chosen in a puzzle-mission event.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class TPuzzleEvent {
public:
    std::int64_t accountId = 0;
    std::int64_t planEventId = 0;
    int selectedStillId = 0;

    PELMORA_GAME_RECORD(TPuzzleEvent)
};
