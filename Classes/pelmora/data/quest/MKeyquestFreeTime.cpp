#include "Classes/pelmora/data/quest/MKeyquestFreeTime.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/quest/MKeyquestFreeTimeDao.h"

const RecordSchema<MKeyquestFreeTime>& MKeyquestFreeTime::schema() {
    static const RecordSchema<MKeyquestFreeTime> s{
        column<&MKeyquestFreeTime::keyquestId>("keyquestId"),
        column<&MKeyquestFreeTime::dateActivationId>("dateActivationId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MKeyquestFreeTimeDao, MKeyquestFreeTime);
