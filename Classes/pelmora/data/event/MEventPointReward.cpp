/*
 * Maps a point or ranking reward to its columns and hands the record to the null-record macro. The
 * guild's reward has the same columns except the last two here.
 */
#include "Classes/pelmora/data/event/MEventPointReward.h"

#include "Classes/pelmora/data/event/MEventPointRewardDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MEventPointReward>& MEventPointReward::schema() {
    // repeatType is an int field but is bound with textColumn, unlike the other numbers in this
    // list, so keep that form when editing the entry.
    static const RecordSchema<MEventPointReward> s{
        column<&MEventPointReward::eventPointRewardId>("eventPointRewardId"),
        column<&MEventPointReward::planEventId>("planEventId"),
        column<&MEventPointReward::pointType>("pointType"),
        column<&MEventPointReward::rewardType>("rewardType"),
        column<&MEventPointReward::sortSeq>("sortSeq"),
        column<&MEventPointReward::rewardLotteryId>("rewardLotteryId"),
        column<&MEventPointReward::displayConditionText>("displayConditionText"),
        column<&MEventPointReward::rangeBottom>("rangeBottom"),
        column<&MEventPointReward::rangeTop>("rangeTop"),
        column<&MEventPointReward::needMinPoint>("needMinPoint"),
        column<&MEventPointReward::rewardStoryId>("rewardStoryId"),
        textColumn<&MEventPointReward::repeatType>("repeatType"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MEventPointRewardDao, MEventPointReward);
