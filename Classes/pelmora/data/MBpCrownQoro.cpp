/*
 * Maps level and crown total to members, and ties the record to its DAO for null rows.
 */
#include "Classes/pelmora/data/MBpCrownQoro.h"

#include "Classes/pelmora/data/MBpCrownQoroDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MBpCrownQoro>& MBpCrownQoro::schema() {
    static const RecordSchema<MBpCrownQoro> s{
        column<&MBpCrownQoro::lv>("lv"),
        column<&MBpCrownQoro::num>("num"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MBpCrownQoroDao, MBpCrownQoro);
