/*
 * Describes an event's story group by its two ids, titles, image and two periods, and enters the
 * type in the null record rows through its DAO.
 */
#include "Classes/pelmora/data/story/MEventStoryGroup.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/story/MEventStoryGroupDao.h"

const RecordSchema<MEventStoryGroup>& MEventStoryGroup::schema() {
    // Each quoted name is independent of the member beside it: renaming a member leaves the column
    // name as it was, and a new member stays unmapped until a line is added here.
    static const RecordSchema<MEventStoryGroup> s{
        column<&MEventStoryGroup::eventId>("eventId"),
        column<&MEventStoryGroup::eventStoryGroupId>("eventStoryGroupId"),
        column<&MEventStoryGroup::eventGroupTitle>("eventGroupTitle"),
        column<&MEventStoryGroup::eventGroupSubtitle>("eventGroupSubtitle"),
        column<&MEventStoryGroup::storyImageId>("storyImageId"),
        column<&MEventStoryGroup::showStartDate>("showStartDate"),
        column<&MEventStoryGroup::showEndDate>("showEndDate"),
        column<&MEventStoryGroup::viewableStartDate>("viewableStartDate"),
        column<&MEventStoryGroup::viewableEndDate>("viewableEndDate"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MEventStoryGroupDao, MEventStoryGroup);
