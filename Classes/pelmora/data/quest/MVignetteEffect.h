#pragma once
// An image that replaces an area group's vignette on the world map.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MVignetteEffect {
public:
    std::int64_t areaGroupId = 0;
    int priority = 0;
    std::int64_t triggerQuestId = 0;
    RecordText imageId;

    PELMORA_GAME_RECORD(MVignetteEffect)
};
