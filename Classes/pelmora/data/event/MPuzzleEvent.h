#pragma once
// The settings of a puzzle-mission event: its ticket item and information group.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class MPuzzleEvent {
public:
    std::int64_t planEventId = 0;
    int infoGroupId = 0;
    std::int64_t ticketItemId = 0;

    PELMORA_GAME_RECORD(MPuzzleEvent)
};
