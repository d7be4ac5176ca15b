/*
 * Maps a story header to its columns: its ids, titles, first unit, correlation data and start
 * presentation. The type then enters the null record rows through its DAO.
 */
#include "Classes/pelmora/data/story/MStory.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/story/MStoryDao.h"

const RecordSchema<MStory>& MStory::schema() {
    // storyType and choiceChangeableType are bound with textColumn, the other numbers with column.
    // designVersion is bound with column too, although its member is a DesignVersion and not an
    // int, so a change to that type also affects this line.
    static const RecordSchema<MStory> s{
        column<&MStory::storyId>("storyId"),
        column<&MStory::correlationGroupId>("correlationGroupId"),
        column<&MStory::correlationGroupSeqNo>("correlationGroupSeqNo"),
        column<&MStory::correlationStoryGroupId>("correlationStoryGroupId"),
        column<&MStory::expendSerialId>("expendSerialId"),
        column<&MStory::correlationStoryText>("correlationStoryText"),
        column<&MStory::firstTextUnitId>("firstTextUnitId"),
        textColumn<&MStory::storyType>("storyType"),
        column<&MStory::storyTitle>("storyTitle"),
        column<&MStory::storySubtitle>("storySubtitle"),
        column<&MStory::note>("note"),
        textColumn<&MStory::choiceChangeableType>("choiceChangeableType"),
        column<&MStory::animationCcbFile>("animationCcbFile"),
        column<&MStory::choiceReferUnitId>("choiceReferUnitId"),
        column<&MStory::designVersion>("designVersion"),
        column<&MStory::startBackgroundImageFile>("startBackgroundImageFile"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MStoryDao, MStory);
