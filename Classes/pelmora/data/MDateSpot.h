#pragma once
// A place where a date can take place: its pictures and music by time of day, and its
// period (date texts as the server sends them).
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/HideoutTypes.h"
#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MDateSpot {
public:
    std::int64_t dateSpotId = 0;
    RecordText name;
    RecordText daytimeBackground;
    RecordText nightBackground;
    DateSpotType dateSpotType{};
    DateConditionType dateConditionType{};
    DatePrinceType datePrinceType{};
    RecordText loadingDaytimeBackground;
    RecordText loadingNightBackground;
    RecordText dateQuestDaytimeBgm;
    RecordText dateQuestNightBgm;
    RecordText startDate;
    RecordText endDate;

    PELMORA_GAME_RECORD(MDateSpot)
};
