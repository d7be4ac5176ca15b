#pragma once
// One time slot of the hideout's day. Its bounds are 12-hour clock texts, kept as
// sent; both empty is the sleeping slot.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MHideoutTimeSlot {
public:
    std::int64_t hideoutTimeSlotId = 0;
    RecordText timeSlotName;
    RecordText replaceText;
    RecordText startTime;
    RecordText endTime;

    PELMORA_GAME_RECORD(MHideoutTimeSlot)
};
