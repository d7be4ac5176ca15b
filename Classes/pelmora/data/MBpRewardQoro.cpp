/*
 * Maps the pass-reward columns to members and ties the record to its DAO for null rows.
 */
#include "Classes/pelmora/data/MBpRewardQoro.h"

#include "Classes/pelmora/data/MBpRewardQoroDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MBpRewardQoro>& MBpRewardQoro::schema() {
    // objectType goes straight into its enum member; type, the track, stays a plain int.
    static const RecordSchema<MBpRewardQoro> s{
        column<&MBpRewardQoro::lv>("lv"),
        column<&MBpRewardQoro::type>("type"),
        column<&MBpRewardQoro::objectType>("objectType"),
        column<&MBpRewardQoro::objectId>("objectId"),
        column<&MBpRewardQoro::amount>("amount"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MBpRewardQoroDao, MBpRewardQoro);
