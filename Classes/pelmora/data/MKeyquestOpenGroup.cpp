/*
 * Maps the columns that link a key quest to the groups it opens, and registers the table's null
 * record row.
 */
#include "Classes/pelmora/data/MKeyquestOpenGroup.h"

#include "Classes/pelmora/data/MKeyquestOpenGroupDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MKeyquestOpenGroup>& MKeyquestOpenGroup::schema() {
    // Column names are written out beside the members, so renaming a field need not change the
    // column name.
    static const RecordSchema<MKeyquestOpenGroup> s{
        column<&MKeyquestOpenGroup::keyquestId>("keyquestId"),
        column<&MKeyquestOpenGroup::questGroupId>("questGroupId"),
        column<&MKeyquestOpenGroup::areaGroupId>("areaGroupId"),
        column<&MKeyquestOpenGroup::planEventId>("planEventId"),
        column<&MKeyquestOpenGroup::keyquestAreaId>("keyquestAreaId"),
        column<&MKeyquestOpenGroup::newFlg>("newFlg"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MKeyquestOpenGroupDao, MKeyquestOpenGroup);
