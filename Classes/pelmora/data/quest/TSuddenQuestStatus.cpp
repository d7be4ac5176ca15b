#include "Classes/pelmora/data/quest/TSuddenQuestStatus.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/quest/TSuddenQuestStatusDao.h"

const RecordSchema<TSuddenQuestStatus>& TSuddenQuestStatus::schema() {
    static const RecordSchema<TSuddenQuestStatus> s{
        column<&TSuddenQuestStatus::accountId>("accountId"),
        column<&TSuddenQuestStatus::suddenId>("suddenId"),
        column<&TSuddenQuestStatus::textDate>("textDate"),
        column<&TSuddenQuestStatus::playCount>("playCount"),
        column<&TSuddenQuestStatus::limitPlayable>("limitPlayable"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TSuddenQuestStatusDao, TSuddenQuestStatus);
