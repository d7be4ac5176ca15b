/*
 * Maps a quest route's columns onto the record and pairs it with its Dao for the null record
 * registry.
 */
#include "Classes/pelmora/data/quest/MQuestRoot.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/quest/MQuestRootDao.h"

const RecordSchema<MQuestRoot>& MQuestRoot::schema() {
    // Built once, on the first call. Unlike the type columns of several sibling records,
    // questRootType goes through plain column, not textColumn.
    static const RecordSchema<MQuestRoot> s{
        column<&MQuestRoot::questRootId>("questRootId"),
        column<&MQuestRoot::questRootType>("questRootType"),
        column<&MQuestRoot::questRootName>("questRootName"),
        column<&MQuestRoot::seqNo>("seqNo"),
        column<&MQuestRoot::partNo>("partNo"),
        column<&MQuestRoot::releaseDate>("releaseDate"),
        column<&MQuestRoot::openAreaGroupId>("openAreaGroupId"),
        column<&MQuestRoot::finalQuestGroupId>("finalQuestGroupId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MQuestRootDao, MQuestRoot);
