/*
 * Declares the row of a local notification, with its dates held as text.
 */
#pragma once
// A local notification: its kind and text.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MLocalPush {
public:
    int pushId = 0;
    int pushType = 0;
    // The one 64-bit field; copying it into an int could truncate it.
    std::int64_t subId = 0;
    int minute = 0;
    RecordText message;
    RecordText startDate;
    RecordText endDate;
    int minuteType = 0;

    PELMORA_GAME_RECORD(MLocalPush)
};
