#pragma once
// A themed background of the home and guild screens: picture, effect and music,
// shown within an overall period and a daily window.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MTopBackground {
public:
    int topBackgroundId = 0;
    std::string topBackgroundImageId; // under "images/backgrounds/"
    std::string showStartTime;        // time of day, 12-hour form
    std::string showEndTime;
    std::string effectId;
    int timeSlotType = 0;
    std::string showStartDate;
    std::string showEndDate;
    std::string themeId;
    std::string showStartDatetime; // "%Y-%m-%d %T%z", optionally ".000" after the seconds
    std::string showEndDatetime;
    int scene = 0; // BackgroundSceneType: 1 home, 2 guild
    std::string bgm;

    PELMORA_GAME_RECORD(MTopBackground)
    bool operator==(const MTopBackground&) const = default;
};
