/*
 * Binds the local notification columns to MLocalPush and registers the null record row. Both type
 * codes go through textColumn, while minute itself goes through column.
 */
#include "Classes/pelmora/data/MLocalPush.h"

#include "Classes/pelmora/data/MLocalPushDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MLocalPush>& MLocalPush::schema() {
    // Created on the first call and reused after that.
    static const RecordSchema<MLocalPush> s{
        column<&MLocalPush::pushId>("pushId"),   textColumn<&MLocalPush::pushType>("pushType"),
        column<&MLocalPush::subId>("subId"),     column<&MLocalPush::minute>("minute"),
        column<&MLocalPush::message>("message"), column<&MLocalPush::startDate>("startDate"),
        column<&MLocalPush::endDate>("endDate"), textColumn<&MLocalPush::minuteType>("minuteType"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MLocalPushDao, MLocalPush);
