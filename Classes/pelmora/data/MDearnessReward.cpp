/*
 * Maps a level reward to its columns and registers the null record row. The reward's own id is
 * text, whereas the lottery it points to is a 64-bit number.
 */
#include "Classes/pelmora/data/MDearnessReward.h"

#include "Classes/pelmora/data/MDearnessRewardDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MDearnessReward>& MDearnessReward::schema() {
    static const RecordSchema<MDearnessReward> s{
        column<&MDearnessReward::dearnessRewardId>("dearnessRewardId"),
        column<&MDearnessReward::characterId>("characterId"),
        column<&MDearnessReward::needDearnessLevel>("needDearnessLevel"),
        column<&MDearnessReward::lotteryId>("lotteryId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MDearnessRewardDao, MDearnessReward);
