#pragma once
// A prince featured in a plan event, with his role on the event screens.
#include <cstdint>

#include "Classes/pelmora/data/event/EventTypes.h"
#include "Classes/zelklib/data/RecordSchema.h"

class MEventCard {
public:
    std::int64_t eventCardId = 0;
    std::int64_t planEventId = 0;
    EventCardType eventCardType{};
    int seqNo = 0;
    std::int64_t cardId = 0;
    std::int64_t escortStartQuestGroupId = 0;
    std::int64_t escortEndQuestGroupId = 0;

    PELMORA_GAME_RECORD(MEventCard)
};
