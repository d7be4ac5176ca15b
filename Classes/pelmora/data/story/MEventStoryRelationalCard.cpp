/*
 * Maps the link between an event and a card. seqNo is carried as data and takes no part in the
 * DAO's key, so renumbering a row keeps its identity.
 */
#include "Classes/pelmora/data/story/MEventStoryRelationalCard.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/story/MEventStoryRelationalCardDao.h"

const RecordSchema<MEventStoryRelationalCard>& MEventStoryRelationalCard::schema() {
    static const RecordSchema<MEventStoryRelationalCard> s{
        column<&MEventStoryRelationalCard::eventId>("eventId"),
        column<&MEventStoryRelationalCard::cardId>("cardId"),
        column<&MEventStoryRelationalCard::seqNo>("seqNo"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MEventStoryRelationalCardDao, MEventStoryRelationalCard);
