#include "Classes/pelmora/data/story/MCorrelationText.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/story/MCorrelationTextDao.h"

const RecordSchema<MCorrelationText>& MCorrelationText::schema() {
    static const RecordSchema<MCorrelationText> s{
        column<&MCorrelationText::correlationGroupId>("correlationGroupId"),
        column<&MCorrelationText::textSeqNo>("textSeqNo"),
        column<&MCorrelationText::correlationText>("correlationText"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MCorrelationTextDao, MCorrelationText);
