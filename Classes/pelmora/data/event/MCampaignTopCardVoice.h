#pragma once
// A line spoken by a prince of a campaign's top screen.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MCampaignTopCardVoice {
public:
    int campaignCardVoiceId = 0;
    int campaignCardId = 0;
    RecordText voiceText;
    RecordText voiceFileId;
    int charaFaceId = 0;
    RecordText startDate;
    RecordText endDate;

    PELMORA_GAME_RECORD(MCampaignTopCardVoice)
};
