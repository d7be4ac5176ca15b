/*
 * Binds the members of an area-group badge to their columns and registers the null record of its
 * table.
 */
#include "Classes/pelmora/data/quest/MAreaGroupBadge.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/quest/MAreaGroupBadgeDao.h"

// Built on the first call, then reused. The areaGroupId column links a badge to its group, while
// areaGroupBadgeId is the key.
const RecordSchema<MAreaGroupBadge>& MAreaGroupBadge::schema() {
    static const RecordSchema<MAreaGroupBadge> s{
        column<&MAreaGroupBadge::areaGroupBadgeId>("areaGroupBadgeId"),
        column<&MAreaGroupBadge::areaGroupId>("areaGroupId"),
        column<&MAreaGroupBadge::seqNo>("seqNo"),
        column<&MAreaGroupBadge::clearNeedCount>("clearNeedCount"),
        column<&MAreaGroupBadge::rewardLotteryId>("rewardLotteryId"),
        column<&MAreaGroupBadge::showRewardQuestGroupId>("showRewardQuestGroupId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MAreaGroupBadgeDao, MAreaGroupBadge);
