#pragma once
// A change of an area's name, background and music once its trigger quest is cleared.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MDetailAreaChange {
public:
    std::int64_t detailAreaChangeId = 0;
    std::int64_t areaId = 0;
    int priority = 0;
    std::int64_t triggerQuestId = 0;
    RecordText areaBackGroundImageName;
    RecordText areaName;

    PELMORA_GAME_RECORD(MDetailAreaChange)
};
