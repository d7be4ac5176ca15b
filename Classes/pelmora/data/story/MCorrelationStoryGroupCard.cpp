#include "Classes/pelmora/data/story/MCorrelationStoryGroupCard.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/story/MCorrelationStoryGroupCardDao.h"

const RecordSchema<MCorrelationStoryGroupCard>& MCorrelationStoryGroupCard::schema() {
    static const RecordSchema<MCorrelationStoryGroupCard> s{
        column<&MCorrelationStoryGroupCard::correlationStoryGroupCardGroupId>(
            "correlationStoryGroupCardGroupId"),
        column<&MCorrelationStoryGroupCard::groupSeqNo>("groupSeqNo"),
        column<&MCorrelationStoryGroupCard::cardId>("cardId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MCorrelationStoryGroupCardDao, MCorrelationStoryGroupCard);
