/*
 * Indexes vote tallies by account, event, both voting types and card.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/event/TVotingStatus.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TVotingStatusDao : public GameDataDao<TVotingStatusDao, TVotingStatus, std::int64_t, int, VotingType,
                                            VotingSubType, std::int64_t> {
public:
    static Key keyOf(const TVotingStatus& r) {
        // voteCount and lastVoteDate stay out of the key, so a further vote for the same card
        // updates its row.
        return Key(r.accountId, r.awardEventId, r.votingType, r.votingSubType, r.cardId);
    }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        // The two unnamed flags have no effect.
        GameDataDao::resetEntities(table, false, false);
    }
};
