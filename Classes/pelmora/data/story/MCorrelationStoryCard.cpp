#include "Classes/pelmora/data/story/MCorrelationStoryCard.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/story/MCorrelationStoryCardDao.h"

const RecordSchema<MCorrelationStoryCard>& MCorrelationStoryCard::schema() {
    static const RecordSchema<MCorrelationStoryCard> s{
        column<&MCorrelationStoryCard::correlationGroupId>("correlationGroupId"),
        column<&MCorrelationStoryCard::cardSeqNo>("cardSeqNo"),
        column<&MCorrelationStoryCard::cardId>("cardId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MCorrelationStoryCardDao, MCorrelationStoryCard);
