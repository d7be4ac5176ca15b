#pragma once
// An effect, background or music of an area group's map and the moment it plays.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MDetailMapEffect {
public:
    int detailMapEffectId = 0;
    int priority = 0;
    std::int64_t areaGroupId = 0;
    int effectTiming = 0;
    std::int64_t triggerQuestId = 0;
    RecordText viewCenterNodeName;
    RecordText moveToNodeName;
    RecordText moveToCcbPath;
    RecordText moveToTimeline;
    RecordText effectAddNodeName;
    RecordText effectCcbPath;
    RecordText effectTimeLine;
    RecordText areaBackgroundImageName;
    RecordText effectStartDate;
    RecordText effectEndDate;
    int changeBgm = 0;

    PELMORA_GAME_RECORD(MDetailMapEffect)
};
