/*
 * Maps the story columns onto MCardStory and names its DAO for the null record registry.
 */
#include "Classes/pelmora/data/card/MCardStory.h"

#include "Classes/pelmora/data/card/MCardStoryDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MCardStory>& MCardStory::schema() {
    // Built once, on the first call. cardStorySeqNo is part of the key and seqNo is the display
    // order, so swapping the two would change both.
    static const RecordSchema<MCardStory> s{
        column<&MCardStory::cardId>("cardId"),
        column<&MCardStory::cardStorySeqNo>("cardStorySeqNo"),
        column<&MCardStory::cardStoryTotalSeqNo>("cardStoryTotalSeqNo"),
        textColumn<&MCardStory::cardStoryType>("cardStoryType"),
        textColumn<&MCardStory::cardStorySubType>("cardStorySubType"),
        column<&MCardStory::cardStoryTypeParam>("cardStoryTypeParam"),
        column<&MCardStory::param>("param"),
        column<&MCardStory::seqNo>("seqNo"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MCardStoryDao, MCardStory);
