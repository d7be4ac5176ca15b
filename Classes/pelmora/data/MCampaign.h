#pragma once
// A gift-code campaign.
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MCampaign {
public:
    int campaignCd = 0;
    std::string tieupName;
    std::string tieupInfo;
    std::string tieupImage;
    std::string tieupUrl;
    int presentLimit = 0;
    std::string startDate;
    std::string endDate;
    int sort = 0;
    std::string campaignName;
    std::string campaignMessage;
    int campaignType = 0;

    PELMORA_GAME_RECORD(MCampaign)
    bool operator==(const MCampaign&) const = default;
};
