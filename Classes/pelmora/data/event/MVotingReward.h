#pragma once
// A reward for a number of votes in one kind of vote of an award event.
#include <cstdint>

#include "Classes/pelmora/data/event/EventTypes.h"
#include "Classes/zelklib/data/RecordSchema.h"

class MVotingReward {
public:
    int awardEventId = 0;
    VotingType votingType{};
    int seqNo = 0;
    int requiredVoteCount = 0;
    std::int64_t rewardLotteryId = 0;

    PELMORA_GAME_RECORD(MVotingReward)
};
