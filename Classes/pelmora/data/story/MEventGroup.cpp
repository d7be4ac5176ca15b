/*
 * Describes an event's story-list entry as a table of members and column names, and enters the
 * type in the null record rows through its DAO.
 */
#include "Classes/pelmora/data/story/MEventGroup.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/story/MEventGroupDao.h"

const RecordSchema<MEventGroup>& MEventGroup::schema() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid. eventStoryType is the one textColumn.
    static const RecordSchema<MEventGroup> s{
        column<&MEventGroup::eventId>("eventId"),
        column<&MEventGroup::eventName>("eventName"),
        column<&MEventGroup::eventPrinceName>("eventPrinceName"),
        column<&MEventGroup::storyImageId>("storyImageId"),
        column<&MEventGroup::showStartDate>("showStartDate"),
        column<&MEventGroup::showEndDate>("showEndDate"),
        column<&MEventGroup::viewableStartDate>("viewableStartDate"),
        column<&MEventGroup::viewableEndDate>("viewableEndDate"),
        textColumn<&MEventGroup::eventStoryType>("eventStoryType"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MEventGroupDao, MEventGroup);
