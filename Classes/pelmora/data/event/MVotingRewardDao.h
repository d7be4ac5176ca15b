/*
 * Indexes MVotingReward rows by award event, voting type and sequence number, in the order of the
 * base's key types.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/event/MVotingReward.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MVotingRewardDao : public GameDataDao<MVotingRewardDao, MVotingReward, int, VotingType, int> {
public:
    static Key keyOf(const MVotingReward& r) { return Key(r.awardEventId, r.votingType, r.seqNo); }
};
