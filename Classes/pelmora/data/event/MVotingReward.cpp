/*
 * Maps a vote reward to its columns and hands the record to the null-record macro.
 */
#include "Classes/pelmora/data/event/MVotingReward.h"

#include "Classes/pelmora/data/event/MVotingRewardDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MVotingReward>& MVotingReward::schema() {
    // requiredVoteCount is an int, while rewardLotteryId is 64-bit like the lottery ids of the
    // point rewards.
    static const RecordSchema<MVotingReward> s{
        column<&MVotingReward::awardEventId>("awardEventId"),
        column<&MVotingReward::votingType>("votingType"),
        column<&MVotingReward::seqNo>("seqNo"),
        column<&MVotingReward::requiredVoteCount>("requiredVoteCount"),
        column<&MVotingReward::rewardLotteryId>("rewardLotteryId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MVotingRewardDao, MVotingReward);
