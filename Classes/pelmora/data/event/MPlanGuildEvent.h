#pragma once
// A guild event that can accompany a plan event: its name, stories and dates.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MPlanGuildEvent {
public:
    std::int64_t planGuildEventId = 0;
    RecordText planGuildEventName;
    std::int64_t planGuildEventAnnounceStoryId = 0;
    std::int64_t planGuildEventBeforeStoryId = 0;
    std::int64_t planGuildEventAfterStoryId = 0;
    RecordText planGuildEventStartDate;
    RecordText planGuildEventEndDate;
    RecordText planGuildEventSummaryFixDate;

    PELMORA_GAME_RECORD(MPlanGuildEvent)
};
