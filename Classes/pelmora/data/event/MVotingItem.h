#pragma once
// The item spent as votes in one kind of vote of an award event.
#include <cstdint>

#include "Classes/pelmora/data/event/EventTypes.h"
#include "Classes/zelklib/data/RecordSchema.h"

class MVotingItem {
public:
    int awardEventId = 0;
    VotingType votingType{};
    int seqNo = 0;
    std::int64_t itemId = 0;

    PELMORA_GAME_RECORD(MVotingItem)
};
