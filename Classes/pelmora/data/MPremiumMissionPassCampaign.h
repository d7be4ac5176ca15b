#pragma once
// A campaign that gives players the mission pass's fast mode.
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MPremiumMissionPassCampaign {
public:
    int campaignId = 0;
    int campaignType = 0;
    std::string startDate;
    std::string endDate;

    PELMORA_GAME_RECORD(MPremiumMissionPassCampaign)
    bool operator==(const MPremiumMissionPassCampaign&) const = default;
};
