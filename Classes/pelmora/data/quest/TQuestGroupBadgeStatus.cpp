#include "Classes/pelmora/data/quest/TQuestGroupBadgeStatus.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/quest/TQuestGroupBadgeStatusDao.h"

const RecordSchema<TQuestGroupBadgeStatus>& TQuestGroupBadgeStatus::schema() {
    static const RecordSchema<TQuestGroupBadgeStatus> s{
        column<&TQuestGroupBadgeStatus::accountId>("accountId"),
        column<&TQuestGroupBadgeStatus::questGroupBadgeId>("questGroupBadgeId"),
        textColumn<&TQuestGroupBadgeStatus::status>("status"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TQuestGroupBadgeStatusDao, TQuestGroupBadgeStatus);
