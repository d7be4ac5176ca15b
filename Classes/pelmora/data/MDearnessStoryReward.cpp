/*
 * Maps a story reward to its columns and registers the null record row. The princes of a story are
 * spread over seven numbered columns, not held as a list.
 */
#include "Classes/pelmora/data/MDearnessStoryReward.h"

#include "Classes/pelmora/data/MDearnessStoryRewardDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MDearnessStoryReward>& MDearnessStoryReward::schema() {
    // The column names end in 1 to 7 and pair with the fields of the same number; an eighth prince
    // would need a new field as well as a new entry here. openDate is a text field, so it cannot
    // be compared as a number directly.
    static const RecordSchema<MDearnessStoryReward> s{
        column<&MDearnessStoryReward::dearnessStoryRewardId>("dearnessStoryRewardId"),
        column<&MDearnessStoryReward::needTotalDearnessLevel>("needTotalDearnessLevel"),
        column<&MDearnessStoryReward::storyId>("storyId"),
        column<&MDearnessStoryReward::appearCharacterId1>("appearCharacterId1"),
        column<&MDearnessStoryReward::appearCharacterId2>("appearCharacterId2"),
        column<&MDearnessStoryReward::appearCharacterId3>("appearCharacterId3"),
        column<&MDearnessStoryReward::appearCharacterId4>("appearCharacterId4"),
        column<&MDearnessStoryReward::appearCharacterId5>("appearCharacterId5"),
        column<&MDearnessStoryReward::appearCharacterId6>("appearCharacterId6"),
        column<&MDearnessStoryReward::appearCharacterId7>("appearCharacterId7"),
        column<&MDearnessStoryReward::openDate>("openDate"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MDearnessStoryRewardDao, MDearnessStoryReward);
