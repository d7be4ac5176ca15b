#include "Classes/pelmora/data/MLocalPush.h"

const RecordSchema<MLocalPush>& MLocalPush::schema() {
    static const RecordSchema<MLocalPush> s{
        column<&MLocalPush::pushId>("pushId"),   column<&MLocalPush::pushType>("pushType"),
        column<&MLocalPush::subId>("subId"),     column<&MLocalPush::minute>("minute"),
        column<&MLocalPush::message>("message"), column<&MLocalPush::startDate>("startDate"),
        column<&MLocalPush::endDate>("endDate"), column<&MLocalPush::minuteType>("minuteType"),
    };
    return s;
}
