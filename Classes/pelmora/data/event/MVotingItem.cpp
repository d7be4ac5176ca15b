/*
 * Maps a voting item to its columns and hands the record to the null-record macro.
 */
#include "Classes/pelmora/data/event/MVotingItem.h"

#include "Classes/pelmora/data/event/MVotingItemDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MVotingItem>& MVotingItem::schema() {
    // The first three columns make the Dao's key, and itemId is the value.
    static const RecordSchema<MVotingItem> s{
        column<&MVotingItem::awardEventId>("awardEventId"),
        column<&MVotingItem::votingType>("votingType"),
        column<&MVotingItem::seqNo>("seqNo"),
        column<&MVotingItem::itemId>("itemId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MVotingItemDao, MVotingItem);
