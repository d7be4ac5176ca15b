/*
 * Maps a reading cost to its columns. expendType uses column, unlike the storyType of MStory, so a
 * type column here does not imply textColumn.
 */
#include "Classes/pelmora/data/story/MStoryExpend.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/story/MStoryExpendDao.h"

const RecordSchema<MStoryExpend>& MStoryExpend::schema() {
    static const RecordSchema<MStoryExpend> s{
        column<&MStoryExpend::expendSerialId>("expendSerialId"),
        column<&MStoryExpend::expendType>("expendType"),
        column<&MStoryExpend::expendId>("expendId"),
        column<&MStoryExpend::expendCount>("expendCount"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MStoryExpendDao, MStoryExpend);
