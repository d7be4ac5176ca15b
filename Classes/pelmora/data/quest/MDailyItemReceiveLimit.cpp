#include "Classes/pelmora/data/quest/MDailyItemReceiveLimit.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/quest/MDailyItemReceiveLimitDao.h"

const RecordSchema<MDailyItemReceiveLimit>& MDailyItemReceiveLimit::schema() {
    static const RecordSchema<MDailyItemReceiveLimit> s{
        column<&MDailyItemReceiveLimit::itemId>("itemId"),
        column<&MDailyItemReceiveLimit::maxAmount>("maxAmount"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MDailyItemReceiveLimitDao, MDailyItemReceiveLimit);
