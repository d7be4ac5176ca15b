/*
 * Names the three columns of a badge condition and registers its table's null record.
 */
#include "Classes/pelmora/data/quest/MAreaBadgeQuestOpenCondition.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/quest/MAreaBadgeQuestOpenConditionDao.h"

// The first two columns together form the table key; needBadgeNum is the value found under them.
// The list is built on first use and then shared.
const RecordSchema<MAreaBadgeQuestOpenCondition>& MAreaBadgeQuestOpenCondition::schema() {
    static const RecordSchema<MAreaBadgeQuestOpenCondition> s{
        column<&MAreaBadgeQuestOpenCondition::areaGroupId>("areaGroupId"),
        column<&MAreaBadgeQuestOpenCondition::openQuestGroupId>("openQuestGroupId"),
        column<&MAreaBadgeQuestOpenCondition::needBadgeNum>("needBadgeNum"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MAreaBadgeQuestOpenConditionDao, MAreaBadgeQuestOpenCondition);
