/*
 * Describes one remembered date as columns, in a list built on first use: who, where, when and
 * which story.
 */
#include "Classes/pelmora/data/TAccountDateMemories.h"

#include "Classes/pelmora/data/TAccountDateMemoriesDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

// Every member uses the plain column kind, including dateTimeType and dateSpotType, which have
// their own types rather than int.
const RecordSchema<TAccountDateMemories>& TAccountDateMemories::schema() {
    static const RecordSchema<TAccountDateMemories> s{
        column<&TAccountDateMemories::accountId>("accountId"),
        column<&TAccountDateMemories::characterId>("characterId"),
        column<&TAccountDateMemories::dateSpotId>("dateSpotId"),
        column<&TAccountDateMemories::dateTimeType>("dateTimeType"),
        column<&TAccountDateMemories::dateSpotType>("dateSpotType"),
        column<&TAccountDateMemories::datePlayDate>("datePlayDate"),
        column<&TAccountDateMemories::dateStoryId>("dateStoryId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TAccountDateMemoriesDao, TAccountDateMemories);
