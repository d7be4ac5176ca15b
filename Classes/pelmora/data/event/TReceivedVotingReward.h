#pragma once
// A vote-count reward the player has received: the row's presence is the mark.
#include <cstdint>

#include "Classes/pelmora/data/event/EventTypes.h"
#include "Classes/zelklib/data/RecordSchema.h"

class TReceivedVotingReward {
public:
    std::int64_t accountId = 0;
    int awardEventId = 0;
    VotingType votingType{};
    int seqNo = 0;

    PELMORA_GAME_RECORD(TReceivedVotingReward)
};
