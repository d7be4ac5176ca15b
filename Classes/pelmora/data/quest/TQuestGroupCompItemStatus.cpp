#include "Classes/pelmora/data/quest/TQuestGroupCompItemStatus.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/quest/TQuestGroupCompItemStatusDao.h"

const RecordSchema<TQuestGroupCompItemStatus>& TQuestGroupCompItemStatus::schema() {
    static const RecordSchema<TQuestGroupCompItemStatus> s{
        column<&TQuestGroupCompItemStatus::accountId>("accountId"),
        column<&TQuestGroupCompItemStatus::questGroupCompItemId>("questGroupCompItemId"),
        column<&TQuestGroupCompItemStatus::seqNo>("seqNo"),
        column<&TQuestGroupCompItemStatus::questGroupId>("questGroupId"),
        column<&TQuestGroupCompItemStatus::itemGetDate>("itemGetDate"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TQuestGroupCompItemStatusDao, TQuestGroupCompItemStatus);
