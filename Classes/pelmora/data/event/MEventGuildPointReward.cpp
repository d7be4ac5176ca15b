/*
 * Maps a guild reward, with its conditions and its lottery, to the columns of its table, and hands
 * the record to the null-record macro.
 */
#include "Classes/pelmora/data/event/MEventGuildPointReward.h"

#include "Classes/pelmora/data/event/MEventGuildPointRewardDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MEventGuildPointReward>& MEventGuildPointReward::schema() {
    // The custom Dao selects by planEventId, pointType and rewardType, so these three have to stay
    // mapped along with the key. Point amounts and ids are 64-bit fields, while the two range
    // bounds are plain int.
    static const RecordSchema<MEventGuildPointReward> s{
        column<&MEventGuildPointReward::eventGuildPointRewardId>("eventGuildPointRewardId"),
        column<&MEventGuildPointReward::planEventId>("planEventId"),
        column<&MEventGuildPointReward::pointType>("pointType"),
        column<&MEventGuildPointReward::rewardType>("rewardType"),
        column<&MEventGuildPointReward::sortSeq>("sortSeq"),
        column<&MEventGuildPointReward::rewardLotteryId>("rewardLotteryId"),
        column<&MEventGuildPointReward::displayConditionText>("displayConditionText"),
        column<&MEventGuildPointReward::rangeBottom>("rangeBottom"),
        column<&MEventGuildPointReward::rangeTop>("rangeTop"),
        column<&MEventGuildPointReward::needMinPoint>("needMinPoint"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MEventGuildPointRewardDao, MEventGuildPointReward);
