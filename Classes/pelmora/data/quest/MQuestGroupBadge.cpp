/*
 * Binds the badge columns to their members and pairs the record with its Dao for the null record
 * registry.
 */
#include "Classes/pelmora/data/quest/MQuestGroupBadge.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/quest/MQuestGroupBadgeDao.h"

const RecordSchema<MQuestGroupBadge>& MQuestGroupBadge::schema() {
    // Built once, on the first call. clearConditionType is an int member but goes through
    // textColumn, unlike the other numbers here.
    static const RecordSchema<MQuestGroupBadge> s{
        column<&MQuestGroupBadge::questGroupBadgeId>("questGroupBadgeId"),
        column<&MQuestGroupBadge::questGroupId>("questGroupId"),
        column<&MQuestGroupBadge::seqNo>("seqNo"),
        textColumn<&MQuestGroupBadge::clearConditionType>("clearConditionType"),
        column<&MQuestGroupBadge::clearNeedCount>("clearNeedCount"),
        column<&MQuestGroupBadge::rewardLotteryId>("rewardLotteryId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MQuestGroupBadgeDao, MQuestGroupBadge);
