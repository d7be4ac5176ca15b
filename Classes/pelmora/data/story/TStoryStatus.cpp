/*
 * Maps a player's status for a story to its columns.
 */
#include "Classes/pelmora/data/story/TStoryStatus.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"

const RecordSchema<TStoryStatus>& TStoryStatus::schema() {
    // Both ids use column, while storyType and playStatus use textColumn; MStory binds its own
    // storyType the same way.
    static const RecordSchema<TStoryStatus> s{
        column<&TStoryStatus::accountId>("accountId"),
        column<&TStoryStatus::storyId>("storyId"),
        textColumn<&TStoryStatus::storyType>("storyType"),
        textColumn<&TStoryStatus::playStatus>("playStatus"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TStoryStatusDao, TStoryStatus);
