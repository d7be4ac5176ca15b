#pragma once
// A prince standing on a campaign's top screen; nodePrince names two layout nodes
// joined by ",".
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MCampaignTopCard {
public:
    int campaignCardId = 0;
    int campaignId = 0;
    std::int64_t cardId = 0;
    RecordText nodePrince;
    RecordText startDate;
    RecordText endDate;

    PELMORA_GAME_RECORD(MCampaignTopCard)
};
