#include "Classes/pelmora/data/quest/TQuestLimitStatus.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/quest/TQuestLimitStatusDao.h"

const RecordSchema<TQuestLimitStatus>& TQuestLimitStatus::schema() {
    static const RecordSchema<TQuestLimitStatus> s{
        column<&TQuestLimitStatus::accountId>("accountId"),
        column<&TQuestLimitStatus::questPlayLimitCountId>("questPlayLimitCountId"),
        column<&TQuestLimitStatus::questPlayCount>("questPlayCount"),
        column<&TQuestLimitStatus::questPlayLastDate>("questPlayLastDate"),
        column<&TQuestLimitStatus::totalQuestPlayCount>("totalQuestPlayCount"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TQuestLimitStatusDao, TQuestLimitStatus);
