/*
 * Maps the card id and memo of the preload list to fields, through a schema created on first use
 * and then reused.
 */
#include "Classes/pelmora/data/card/MPreloadCard.h"

#include "Classes/pelmora/data/card/MPreloadCardDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MPreloadCard>& MPreloadCard::schema() {
    static const RecordSchema<MPreloadCard> s{
        column<&MPreloadCard::cardId>("cardId"),
        column<&MPreloadCard::memo>("memo"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MPreloadCardDao, MPreloadCard);
