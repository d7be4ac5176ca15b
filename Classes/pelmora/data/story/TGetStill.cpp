/*
 * Maps an obtained still. The row has no count or flag, so its presence alone records that the
 * player has it.
 */
#include "Classes/pelmora/data/story/TGetStill.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/story/TGetStillDao.h"

const RecordSchema<TGetStill>& TGetStill::schema() {
    static const RecordSchema<TGetStill> s{
        column<&TGetStill::accountId>("accountId"),
        column<&TGetStill::stillId>("stillId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TGetStillDao, TGetStill);
