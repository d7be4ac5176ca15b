#pragma once
// The player's progress in one quest group.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class TQuestGroupStatus {
public:
    std::int64_t accountId = 0;
    std::int64_t questGroupId = 0;
    int clearQuestCount = 0;
    int playStatus = 0;
    std::string playableEndDate;
    std::int64_t score = 0;
    std::string lastUseTicketDate;
    int usedTicketCount = 0;

    PELMORA_GAME_RECORD(TQuestGroupStatus)
};
