/*
 * Holds one entry as plain fields whose numbers start at zero.
 */
#pragma once
// An information entry of a campaign's top screen.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MCampaignTopInfo {
public:
    int campaignInfoId = 0;
    // Second part of the Dao's key: (5, 1) and (5, 2) are separate entries.
    int seq = 0;
    int campaignId = 0;
    RecordText imageId;
    RecordText title;
    RecordText message;
    int priority = 0;
    RecordText startDate;
    RecordText endDate;

    PELMORA_GAME_RECORD(MCampaignTopInfo)
};
