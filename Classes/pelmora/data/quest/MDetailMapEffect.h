#pragma once
// An effect, background or music of an area group's map and the moment it plays.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MDetailMapEffect {
public:
    int detailMapEffectId = 0;
    int priority = 0;
    std::int64_t areaGroupId = 0;
    int effectTiming = 0;
    std::int64_t triggerQuestId = 0;
    std::string viewCenterNodeName;
    std::string moveToNodeName;
    std::string moveToCcbPath;
    std::string moveToTimeline;
    std::string effectAddNodeName;
    std::string effectCcbPath;
    std::string effectTimeLine;
    std::string areaBackgroundImageName;
    std::string effectStartDate;
    std::string effectEndDate;
    int changeBgm = 0;

    PELMORA_GAME_RECORD(MDetailMapEffect)
    bool operator==(const MDetailMapEffect&) const = default;
};
