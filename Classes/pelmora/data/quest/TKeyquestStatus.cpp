#include "Classes/pelmora/data/quest/TKeyquestStatus.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/quest/TKeyquestStatusDao.h"

const RecordSchema<TKeyquestStatus>& TKeyquestStatus::schema() {
    static const RecordSchema<TKeyquestStatus> s{
        column<&TKeyquestStatus::accountId>("accountId"),
        column<&TKeyquestStatus::keyquestId>("keyquestId"),
        column<&TKeyquestStatus::limitDate>("limitDate"),
        column<&TKeyquestStatus::playCount>("playCount"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TKeyquestStatusDao, TKeyquestStatus);
