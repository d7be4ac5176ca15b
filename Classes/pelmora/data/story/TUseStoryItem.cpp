/*
 * Describes a story-item row column by column, each schema entry tying a name of the data to a
 * field. The schema is built on the first call and shared by later ones; the DAO keys rows by
 * account and story.
 */
#include "Classes/pelmora/data/story/TUseStoryItem.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/story/TUseStoryItemDao.h"

const RecordSchema<TUseStoryItem>& TUseStoryItem::schema() {
    static const RecordSchema<TUseStoryItem> s{
        column<&TUseStoryItem::accountId>("accountId"),
        column<&TUseStoryItem::storyId>("storyId"),
        textColumn<&TUseStoryItem::storyType>("storyType"),
        textColumn<&TUseStoryItem::objectType>("objectType"),
        column<&TUseStoryItem::objectId>("objectId"),
        column<&TUseStoryItem::useCount>("useCount"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TUseStoryItemDao, TUseStoryItem);
