/*
 * Maps a player's area group badge status onto the record and pairs it with its Dao.
 */
#include "Classes/pelmora/data/quest/TAreaGroupBadgeStatus.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/quest/TAreaGroupBadgeStatusDao.h"

const RecordSchema<TAreaGroupBadgeStatus>& TAreaGroupBadgeStatus::schema() {
    // Built on the first call and shared afterwards. status goes through textColumn, the two ids
    // through column.
    static const RecordSchema<TAreaGroupBadgeStatus> s{
        column<&TAreaGroupBadgeStatus::accountId>("accountId"),
        column<&TAreaGroupBadgeStatus::areaGroupBadgeId>("areaGroupBadgeId"),
        textColumn<&TAreaGroupBadgeStatus::status>("status"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TAreaGroupBadgeStatusDao, TAreaGroupBadgeStatus);
