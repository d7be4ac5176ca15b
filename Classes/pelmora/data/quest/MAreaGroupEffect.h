#pragma once
// An effect of an area group's maps once its trigger quest is cleared.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MAreaGroupEffect {
public:
    int areaGroupEffectId = 0;
    int areaGroupEffectRange = 0;
    std::int64_t targetAreaGroupId = 0;
    std::int64_t triggerQuestId = 0;
    std::string areaEffectFront;
    std::string areaEffectBack;
    std::string areaBackgroundImageName;
    int targetPriority = 0;
    std::string effectStartDate;
    std::string effectEndDate;
    int areaGroupBgmChange = 0;

    PELMORA_GAME_RECORD(MAreaGroupEffect)
    bool operator==(const MAreaGroupEffect&) const = default;
};
