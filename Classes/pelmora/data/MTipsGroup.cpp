/*
 * Maps a tips group to its three columns and pairs the record with its Dao for the null row.
 */
#include "Classes/pelmora/data/MTipsGroup.h"

#include "Classes/pelmora/data/MTipsGroupDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MTipsGroup>& MTipsGroup::schema() {
    // tipsPlace is an enum and uses column, not textColumn.
    static const RecordSchema<MTipsGroup> s{
        column<&MTipsGroup::tipsGroupId>("tipsGroupId"),
        column<&MTipsGroup::tipsPlace>("tipsPlace"),
        column<&MTipsGroup::dateActivationId>("dateActivationId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MTipsGroupDao, MTipsGroup);
