/*
 * Maps the stories and notices of an award event to their columns. A row carries both a storyId
 * and an informationId, each 0 by default; storyId is 64 bits wide, while the other ids are plain
 * ints.
 */
#include "Classes/pelmora/data/event/MAwardEventStory.h"

#include "Classes/pelmora/data/event/MAwardEventStoryDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MAwardEventStory>& MAwardEventStory::schema() {
    static const RecordSchema<MAwardEventStory> s{
        column<&MAwardEventStory::awardEventId>("awardEventId"),
        column<&MAwardEventStory::seqNo>("seqNo"),
        column<&MAwardEventStory::priority>("priority"),
        column<&MAwardEventStory::startDate>("startDate"),
        column<&MAwardEventStory::endDate>("endDate"),
        column<&MAwardEventStory::storyId>("storyId"),
        column<&MAwardEventStory::informationId>("informationId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MAwardEventStoryDao, MAwardEventStory);
