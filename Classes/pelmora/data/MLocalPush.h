#pragma once
// A local notification: its kind and text.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MLocalPush {
public:
    int pushId = 0;
    int pushType = 0;
    std::int64_t subId = 0;
    int minute = 0;
    std::string message;
    std::string startDate;
    std::string endDate;
    int minuteType = 0;

    PELMORA_GAME_RECORD(MLocalPush)
    bool operator==(const MLocalPush&) const = default;
};
