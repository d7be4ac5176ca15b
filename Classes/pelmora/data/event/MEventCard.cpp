/*
 * Describes how a row of the event card table fills the record, and hands the record to the
 * null-record macro.
 */
#include "Classes/pelmora/data/event/MEventCard.h"

#include "Classes/pelmora/data/event/MEventCardDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MEventCard>& MEventCard::schema() {
    // eventCardId is the Dao's key; planEventId and eventCardType are what the custom queries
    // compare, so a lost mapping would leave those queries matching defaults.
    static const RecordSchema<MEventCard> s{
        column<&MEventCard::eventCardId>("eventCardId"),
        column<&MEventCard::planEventId>("planEventId"),
        column<&MEventCard::eventCardType>("eventCardType"),
        column<&MEventCard::seqNo>("seqNo"),
        column<&MEventCard::cardId>("cardId"),
        column<&MEventCard::escortStartQuestGroupId>("escortStartQuestGroupId"),
        column<&MEventCard::escortEndQuestGroupId>("escortEndQuestGroupId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MEventCardDao, MEventCard);
