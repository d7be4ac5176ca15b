#pragma once
// A date window that other tables point at: a span of dates, weekday flags and a
// daily time window.
#include <array>
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MDateActivationCondition {
public:
    int dateActivationId = 0;
    std::int64_t startDate = 0; // seconds; sent as local "%Y-%m-%d %H:%M:%S"
    std::int64_t endDate = 0;
    std::array<int, 7> week{}; // Sunday first ("weekSun" .. "weekSat")
    std::string startTime;     // "hh:mm:ss"
    std::string endTime;
    std::string memo;

    PELMORA_GAME_RECORD(MDateActivationCondition)
    bool operator==(const MDateActivationCondition&) const = default;
};
