/*
 * Maps a sudden quest's columns onto the record and pairs it with its Dao for the null record
 * registry.
 */
#include "Classes/pelmora/data/quest/MSuddenQuestGroup.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/quest/MSuddenQuestGroupDao.h"

const RecordSchema<MSuddenQuestGroup>& MSuddenQuestGroup::schema() {
    // Built once and shared. No textColumn is needed: the numbers are plain columns, and the dates
    // and image id stay text. The quoted names are separate from the member names, so renaming a
    // member leaves them unchanged.
    static const RecordSchema<MSuddenQuestGroup> s{
        column<&MSuddenQuestGroup::suddenId>("suddenId"),
        column<&MSuddenQuestGroup::questGroupId>("questGroupId"),
        column<&MSuddenQuestGroup::dayPlayableCount>("dayPlayableCount"),
        column<&MSuddenQuestGroup::battlePlayableMin>("battlePlayableMin"),
        column<&MSuddenQuestGroup::popDicisionStartDate>("popDicisionStartDate"),
        column<&MSuddenQuestGroup::popDicisionEndDate>("popDicisionEndDate"),
        column<&MSuddenQuestGroup::popupMonsterImageId>("popupMonsterImageId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MSuddenQuestGroupDao, MSuddenQuestGroup);
