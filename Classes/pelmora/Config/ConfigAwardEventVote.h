#pragma once
// "event/award/vote": votes for one prince in one kind and category of vote; the reply
// brings the player's new total, the changed item counts, the vote-count rewards this vote
// reached and the extra vote items it gave. One object per vote.
#include <cstdint>
#include <list>

#include "Classes/pelmora/data/event/EventTypes.h"
#include "Classes/pelmora/data/event/VotingRewardDao.h"
#include "Classes/zelklib/network/ConfigBase.h"

class ConfigAwardEventVote : public ConfigBase {
public:
    struct SubVoteItemInfo {
        int count = 0;
        std::int64_t itemId = 0;
    };

    int awardEventId = 0;
    std::int64_t cardId = 0;
    int voteCount = 0; // the reply's count replaces the one sent
    VotingType votingType{};
    VotingSubType votingSubType{};
    // The rewards reached, in reply order; the vote process takes them off the front.
    std::list<VotingRewardDto> rewardList;
    std::list<SubVoteItemInfo> subVoteItemList;

    // It spends vote items: sent once, never again by itself (PayingSend).
    ConfigAwardEventVote();
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;
};
