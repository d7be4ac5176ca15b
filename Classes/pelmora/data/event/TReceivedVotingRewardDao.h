/*
 * Indexes received vote rewards by account, event, voting type and sequence number.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/event/TReceivedVotingReward.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TReceivedVotingRewardDao : public GameDataDao<TReceivedVotingRewardDao, TReceivedVotingReward,
                                                    std::int64_t, int, VotingType, int> {
public:
    static Key keyOf(const TReceivedVotingReward& r) {
        // The event and sequence number are both int, so swapping them would still compile.
        return Key(r.accountId, r.awardEventId, r.votingType, r.seqNo);
    }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        // The caller's flags are ignored: true, true still reaches the base as false, false.
        GameDataDao::resetEntities(table, false, false);
    }
};
