#pragma once
// One stage of an area's look on the area map, reached by clearing its trigger quest.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MAreaEffect {
public:
    int areaEffectId = 0;
    int targetAreaId = 0;
    std::int64_t triggerQuestId = 0;
    int areaIconVisible = 0;
    RecordText effectImageName;
    RecordText questBackgroundImageFile;
    RecordText iconImageName;
    int targetPriority = 0;
    RecordText effectStartDate;
    RecordText effectEndDate;

    PELMORA_GAME_RECORD(MAreaEffect)
};
