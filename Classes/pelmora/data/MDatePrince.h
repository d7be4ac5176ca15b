#pragma once
// A prince's date settings: voices, the stories before a date, when he dates and the
// face details of the date quest.
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/HideoutTypes.h"
#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MDatePrince {
public:
    std::string characterId;
    std::int64_t askVoiceId = 0;
    std::int64_t daytimePreDateStoryId = 0;
    std::int64_t nightPreDateStoryId = 0;
    DateConditionType dateConditionType{};
    RecordText dateFaceDetail;
    DatePrinceType datePrinceType{};
    std::int64_t inviteVoiceId = 0;
    RecordText dateQuestEndVoice;

    PELMORA_GAME_RECORD(MDatePrince)
};
