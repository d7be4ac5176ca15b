/*
 * Maps the link between a story and a quest group; both columns are key parts, so a row says
 * nothing beyond the link itself.
 */
#include "Classes/pelmora/data/story/MStoryQuestGroup.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/story/MStoryQuestGroupDao.h"

const RecordSchema<MStoryQuestGroup>& MStoryQuestGroup::schema() {
    static const RecordSchema<MStoryQuestGroup> s{
        column<&MStoryQuestGroup::storyId>("storyId"),
        column<&MStoryQuestGroup::questGroupId>("questGroupId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MStoryQuestGroupDao, MStoryQuestGroup);
