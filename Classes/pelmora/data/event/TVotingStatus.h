#pragma once
// The player's votes for one card in one kind and category of vote of an award event.
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/event/EventTypes.h"
#include "Classes/zelklib/data/RecordSchema.h"

class TVotingStatus {
public:
    std::int64_t accountId = 0;
    int awardEventId = 0;
    VotingType votingType{};
    VotingSubType votingSubType{};
    std::int64_t cardId = 0;
    int voteCount = 0;
    std::string lastVoteDate;

    PELMORA_GAME_RECORD(TVotingStatus)
};
