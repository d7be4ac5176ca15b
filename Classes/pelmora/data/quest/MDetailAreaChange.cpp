#include "Classes/pelmora/data/quest/MDetailAreaChange.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/quest/MDetailAreaChangeDao.h"

const RecordSchema<MDetailAreaChange>& MDetailAreaChange::schema() {
    static const RecordSchema<MDetailAreaChange> s{
        column<&MDetailAreaChange::detailAreaChangeId>("detailAreaChangeId"),
        column<&MDetailAreaChange::areaId>("areaId"),
        column<&MDetailAreaChange::priority>("priority"),
        column<&MDetailAreaChange::triggerQuestId>("triggerQuestId"),
        column<&MDetailAreaChange::areaBackGroundImageName>("areaBackGroundImageName"),
        column<&MDetailAreaChange::areaName>("areaName"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MDetailAreaChangeDao, MDetailAreaChange);
