#include "Classes/pelmora/data/card/MAlternativeCard.h"

#include "Classes/pelmora/data/card/MAlternativeCardDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MAlternativeCard>& MAlternativeCard::schema() {
    static const RecordSchema<MAlternativeCard> s{
        column<&MAlternativeCard::cardId>("cardId"),
        column<&MAlternativeCard::mainCardId>("mainCardId"),
        column<&MAlternativeCard::seqNo>("seqNo"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MAlternativeCardDao, MAlternativeCard);
