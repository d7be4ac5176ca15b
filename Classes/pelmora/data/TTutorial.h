#pragma once
// The player's progress in one tutorial: no row never started, 0 started, 1 finished.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class TTutorial {
public:
    std::int64_t accountId = 0;
    int tutorialId = 0; // sent as text or number
    int tutorialStatus = 0;

    PELMORA_GAME_RECORD(TTutorial)
};
