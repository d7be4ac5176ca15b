/*
 * Maps one branch of a prince choice. Rows that share a textUnitId are the alternatives of one
 * line, each pairing its own cardId with the nextTextUnitId to go on to.
 */
#include "Classes/pelmora/data/story/MStoryPrinceChoice.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/story/MStoryPrinceChoiceDao.h"

const RecordSchema<MStoryPrinceChoice>& MStoryPrinceChoice::schema() {
    static const RecordSchema<MStoryPrinceChoice> s{
        column<&MStoryPrinceChoice::choicePrinceStoryId>("choicePrinceStoryId"),
        column<&MStoryPrinceChoice::textUnitId>("textUnitId"),
        column<&MStoryPrinceChoice::cardId>("cardId"),
        column<&MStoryPrinceChoice::nextTextUnitId>("nextTextUnitId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MStoryPrinceChoiceDao, MStoryPrinceChoice);
