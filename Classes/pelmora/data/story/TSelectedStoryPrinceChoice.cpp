/*
 * Maps a player's prince choice to its columns. Only accountId and choicePrinceStoryId are key
 * parts; textUnitId and storyId are data, so picking two princes at the same line gives two rows,
 * not one overwritten row.
 */
#include "Classes/pelmora/data/story/TSelectedStoryPrinceChoice.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/story/TSelectedStoryPrinceChoiceDao.h"

const RecordSchema<TSelectedStoryPrinceChoice>& TSelectedStoryPrinceChoice::schema() {
    static const RecordSchema<TSelectedStoryPrinceChoice> s{
        column<&TSelectedStoryPrinceChoice::accountId>("accountId"),
        column<&TSelectedStoryPrinceChoice::choicePrinceStoryId>("choicePrinceStoryId"),
        column<&TSelectedStoryPrinceChoice::textUnitId>("textUnitId"),
        column<&TSelectedStoryPrinceChoice::storyId>("storyId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TSelectedStoryPrinceChoiceDao, TSelectedStoryPrinceChoice);
