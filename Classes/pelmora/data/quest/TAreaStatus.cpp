#include "Classes/pelmora/data/quest/TAreaStatus.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/quest/TAreaStatusDao.h"

const RecordSchema<TAreaStatus>& TAreaStatus::schema() {
    static const RecordSchema<TAreaStatus> s{
        column<&TAreaStatus::accountId>("accountId"),
        column<&TAreaStatus::areaId>("areaId"),
        column<&TAreaStatus::clearQuestGroupCount>("clearQuestGroupCount"),
        textColumn<&TAreaStatus::playStatus>("playStatus"),
        textColumn<&TAreaStatus::rewardObjectType>("rewardObjectType"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TAreaStatusDao, TAreaStatus);
