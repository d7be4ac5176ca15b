#pragma once
// A themed background of the home and guild screens: picture, effect and music,
// shown within an overall period and a daily window.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MTopBackground {
public:
    int topBackgroundId = 0;
    RecordText topBackgroundImageId; // under "images/backgrounds/"
    RecordText showStartTime;        // time of day, 12-hour form
    RecordText showEndTime;
    RecordText effectId;
    int timeSlotType = 0;
    RecordText showStartDate;
    RecordText showEndDate;
    RecordText themeId;
    RecordText showStartDatetime; // "%Y-%m-%d %T%z", optionally ".000" after the seconds
    RecordText showEndDatetime;
    int scene = 0; // BackgroundSceneType: 1 home, 2 guild
    RecordText bgm;

    PELMORA_GAME_RECORD(MTopBackground)
};
