/*
 * Holds one campaign row and declares its schema.
 */
#pragma once
// A gift-code campaign.
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MCampaign {
public:
    int campaignCd = 0;
    RecordText tieupName;
    RecordText tieupInfo;
    RecordText tieupImage;
    RecordText tieupUrl;
    int presentLimit = 0;
    // Start and end are kept as text, so they need parsing before any comparison with a clock.
    RecordText startDate;
    RecordText endDate;
    int sort = 0;
    RecordText campaignName;
    RecordText campaignMessage;
    int campaignType = 0;

    PELMORA_GAME_RECORD(MCampaign)
};
