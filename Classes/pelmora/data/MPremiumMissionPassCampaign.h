#pragma once
// A campaign that gives players the mission pass's fast mode.
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MPremiumMissionPassCampaign {
public:
    int campaignId = 0;
    int campaignType = 0;
    RecordText startDate;
    RecordText endDate;

    PELMORA_GAME_RECORD(MPremiumMissionPassCampaign)
};
