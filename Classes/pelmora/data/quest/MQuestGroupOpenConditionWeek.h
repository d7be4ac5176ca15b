#pragma once
// A weekly window in which a quest group is open.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MQuestGroupOpenConditionWeek {
public:
    std::int64_t questGroupOpenConditionWeeklyId = 0;
    std::int64_t openQuestGroupId = 0;
    // One flag per weekday column, Sunday first, so the schema reads and writes each under
    // its own name; readers index them by the calendar's weekday (0 Sunday).
    int weekSun = 0;
    int weekMon = 0;
    int weekTues = 0;
    int weekWed = 0;
    int weekThur = 0;
    int weekFri = 0;
    int weekSat = 0;
    RecordText startTime;
    RecordText endTime;
    RecordText note;
    int shiftGroupSeq = 0;

    PELMORA_GAME_RECORD(MQuestGroupOpenConditionWeek)
    bool operator==(const MQuestGroupOpenConditionWeek&) const = default;
};
