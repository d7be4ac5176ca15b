#pragma once
// The player's progress of one puzzle mission (status 2 cleared).
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class TPuzzleMissionStatus {
public:
    std::int64_t accountId = 0;
    int puzzleMissionId = 0;
    std::int64_t progress = 0;
    int status = 0;

    PELMORA_GAME_RECORD(TPuzzleMissionStatus)
};
