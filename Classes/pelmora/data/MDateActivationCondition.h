#pragma once
// A reusable date window: a span of dates, the days of the week and a daily time
// window. Other master rows name one through their "dateActivationId".
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/zelklib/data/RecordSchema.h"

class MDateActivationCondition {
public:
    int dateActivationId = 0;
    std::int64_t startDate = 0; // seconds, from a local-time "%Y-%m-%d %H:%M:%S" text
    std::int64_t endDate = 0;
    // "weekSun" … "weekSat", Sunday first, so the local weekday indexes it. Always seven.
    std::vector<int> week = std::vector<int>(7, 0);
    std::string startTime; // "hh:mm:ss"
    std::string endTime;
    std::string memo;

    PELMORA_GAME_RECORD(MDateActivationCondition)
};
