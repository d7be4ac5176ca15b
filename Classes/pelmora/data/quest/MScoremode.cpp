/*
 * Maps a score mode stage's columns onto the record: its quest, cost, rewards with their rates and
 * limits, and playable window. The closing macro pairs the record with its Dao.
 */
#include "Classes/pelmora/data/quest/MScoremode.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/quest/MScoremodeDao.h"

const RecordSchema<MScoremode>& MScoremode::schema() {
    // Built once, on the first call. difficulty goes through textColumn into an int, and the two
    // playable dates land in text members without being parsed into times here.
    static const RecordSchema<MScoremode> s{
        column<&MScoremode::scoremodeId>("scoremodeId"),
        column<&MScoremode::questId>("questId"),
        textColumn<&MScoremode::difficulty>("difficulty"),
        column<&MScoremode::rewardTitlePoint>("rewardTitlePoint"),
        column<&MScoremode::rewardTitlePointRate>("rewardTitlePointRate"),
        column<&MScoremode::rewardItemCount>("rewardItemCount"),
        column<&MScoremode::rewardItemRate>("rewardItemRate"),
        column<&MScoremode::orbCost>("orbCost"),
        column<&MScoremode::rewardItemId>("rewardItemId"),
        column<&MScoremode::rewardItemCountLimit>("rewardItemCountLimit"),
        column<&MScoremode::rewardTitlePointLimit>("rewardTitlePointLimit"),
        column<&MScoremode::playableStartDate>("playableStartDate"),
        column<&MScoremode::playableEndDate>("playableEndDate"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MScoremodeDao, MScoremode);
