#include "Classes/pelmora/data/quest/TAreaGroupStatus.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/quest/TAreaGroupStatusDao.h"

const RecordSchema<TAreaGroupStatus>& TAreaGroupStatus::schema() {
    static const RecordSchema<TAreaGroupStatus> s{
        column<&TAreaGroupStatus::accountId>("accountId"),
        column<&TAreaGroupStatus::areaGroupId>("areaGroupId"),
        column<&TAreaGroupStatus::clearAreaCount>("clearAreaCount"),
        textColumn<&TAreaGroupStatus::playStatus>("playStatus"),
        column<&TAreaGroupStatus::ownBadgeCount>("ownBadgeCount"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TAreaGroupStatusDao, TAreaGroupStatus);
