#pragma once
// A hint text of a puzzle mission.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MPuzzleMissionHint {
public:
    int puzzleMissionHintId = 0;
    RecordText hintText;

    PELMORA_GAME_RECORD(MPuzzleMissionHint)
};
