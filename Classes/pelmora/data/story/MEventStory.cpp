/*
 * Maps the three ids that place a story in an event's group; together they are also the DAO's
 * whole key, so no column is mere data.
 */
#include "Classes/pelmora/data/story/MEventStory.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/story/MEventStoryDao.h"

const RecordSchema<MEventStory>& MEventStory::schema() {
    static const RecordSchema<MEventStory> s{
        column<&MEventStory::eventId>("eventId"),
        column<&MEventStory::eventStoryGroupId>("eventStoryGroupId"),
        column<&MEventStory::storyId>("storyId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MEventStoryDao, MEventStory);
