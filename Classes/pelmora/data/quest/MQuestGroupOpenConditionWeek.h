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
