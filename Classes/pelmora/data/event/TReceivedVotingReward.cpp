/*
 * Maps the mark of a received vote reward to its columns.
 */
#include "Classes/pelmora/data/event/TReceivedVotingReward.h"

#include "Classes/pelmora/data/event/TReceivedVotingRewardDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

// All four columns are also parts of the DAO's key, so a field added here that is not in keyOf
// would not tell two rows apart.
const RecordSchema<TReceivedVotingReward>& TReceivedVotingReward::schema() {
    static const RecordSchema<TReceivedVotingReward> s{
        column<&TReceivedVotingReward::accountId>("accountId"),
        column<&TReceivedVotingReward::awardEventId>("awardEventId"),
        column<&TReceivedVotingReward::votingType>("votingType"),
        column<&TReceivedVotingReward::seqNo>("seqNo"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TReceivedVotingRewardDao, TReceivedVotingReward);
