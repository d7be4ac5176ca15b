#pragma once
// A weekly window in which a quest group is open.
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MQuestGroupOpenConditionWeek {
public:
    std::int64_t questGroupOpenConditionWeeklyId = 0;
    std::int64_t openQuestGroupId = 0;
    // "weekSun" … "weekSat", Sunday first, so the calendar's weekday indexes it. Always seven.
    std::vector<int> week = std::vector<int>(7, 0);
    RecordText startTime;
    RecordText endTime;
    RecordText note;
    int shiftGroupSeq = 0;

    PELMORA_GAME_RECORD(MQuestGroupOpenConditionWeek)
};
