/*
 * Maps the mark of a read award story to its three columns, which together are also the DAO's key,
 * so the record carries no value beyond its identity.
 */
#include "Classes/pelmora/data/event/TReadAwardStory.h"

#include "Classes/pelmora/data/event/TReadAwardStoryDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<TReadAwardStory>& TReadAwardStory::schema() {
    static const RecordSchema<TReadAwardStory> s{
        column<&TReadAwardStory::accountId>("accountId"),
        column<&TReadAwardStory::awardEventId>("awardEventId"),
        column<&TReadAwardStory::seqNo>("seqNo"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TReadAwardStoryDao, TReadAwardStory);
