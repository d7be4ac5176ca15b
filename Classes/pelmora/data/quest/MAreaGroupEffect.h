#pragma once
// An effect of an area group's maps once its trigger quest is cleared.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MAreaGroupEffect {
public:
    int areaGroupEffectId = 0;
    int areaGroupEffectRange = 0;
    std::int64_t targetAreaGroupId = 0;
    std::int64_t triggerQuestId = 0;
    RecordText areaEffectFront;
    RecordText areaEffectBack;
    RecordText areaBackgroundImageName;
    int targetPriority = 0;
    RecordText effectStartDate;
    RecordText effectEndDate;
    int areaGroupBgmChange = 0;

    PELMORA_GAME_RECORD(MAreaGroupEffect)
};
