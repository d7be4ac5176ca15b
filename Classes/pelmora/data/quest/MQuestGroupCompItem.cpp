/*
 * Joins the completion item's columns to its members and pairs the record with its Dao for the
 * null record registry.
 */
#include "Classes/pelmora/data/quest/MQuestGroupCompItem.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/quest/MQuestGroupCompItemDao.h"

const RecordSchema<MQuestGroupCompItem>& MQuestGroupCompItem::schema() {
    // Built once and returned by reference. itemImageId is a RecordText member yet uses plain
    // column, as the integers do.
    static const RecordSchema<MQuestGroupCompItem> s{
        column<&MQuestGroupCompItem::questGroupCompItemId>("questGroupCompItemId"),
        column<&MQuestGroupCompItem::questGroupId>("questGroupId"),
        column<&MQuestGroupCompItem::lotteryId>("lotteryId"),
        column<&MQuestGroupCompItem::itemImageId>("itemImageId"),
        column<&MQuestGroupCompItem::seqNo>("seqNo"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MQuestGroupCompItemDao, MQuestGroupCompItem);
