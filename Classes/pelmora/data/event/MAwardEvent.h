#pragma once
// An award vote event: its period and phases, notices, banner and backgrounds. The last
// column's name is the server's spelling.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MAwardEvent {
public:
    int awardEventId = 0;
    RecordText eventName;
    RecordText startDate;
    RecordText endDate;
    RecordText votingStartDate;
    RecordText votingEndDate;
    RecordText resultStartDate;
    RecordText resultEndDate;
    int ruleInformationId = 0;
    int aboutInformationId = 0;
    int resultBannerId = 0;
    RecordText votingBackground;
    RecordText votedBackgournd;

    PELMORA_GAME_RECORD(MAwardEvent)
};
