/*
 * Maps the link between a story and a still. Both columns are key parts, so the row holds no
 * further data.
 */
#include "Classes/pelmora/data/story/MStoryStill.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/story/MStoryStillDao.h"

const RecordSchema<MStoryStill>& MStoryStill::schema() {
    static const RecordSchema<MStoryStill> s{
        column<&MStoryStill::storyId>("storyId"),
        column<&MStoryStill::stillId>("stillId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MStoryStillDao, MStoryStill);
