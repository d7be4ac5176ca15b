/*
 * Maps the play limit columns onto the record and pairs it with its Dao for the null record
 * registry.
 */
#include "Classes/pelmora/data/quest/MQuestPlayLimitCount.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/quest/MQuestPlayLimitCountDao.h"

const RecordSchema<MQuestPlayLimitCount>& MQuestPlayLimitCount::schema() {
    // Built once, then shared by reference. resetType and clearResetFlg go through textColumn into
    // ints, while resetTime is a plain column whose member stays text.
    static const RecordSchema<MQuestPlayLimitCount> s{
        column<&MQuestPlayLimitCount::questPlayLimitCountId>("questPlayLimitCountId"),
        column<&MQuestPlayLimitCount::playLimitCount>("playLimitCount"),
        column<&MQuestPlayLimitCount::resetTime>("resetTime"),
        textColumn<&MQuestPlayLimitCount::resetType>("resetType"),
        textColumn<&MQuestPlayLimitCount::clearResetFlg>("clearResetFlg"),
        column<&MQuestPlayLimitCount::detail>("detail"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MQuestPlayLimitCountDao, MQuestPlayLimitCount);
