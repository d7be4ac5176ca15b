/*
 * Maps a nomination to its columns and hands the record to the null-record macro.
 */
#include "Classes/pelmora/data/event/MNominatedCard.h"

#include "Classes/pelmora/data/event/MNominatedCardDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MNominatedCard>& MNominatedCard::schema() {
    // awardEventId and cardId together make the Dao's key; thanksVoiceType is a plain int.
    static const RecordSchema<MNominatedCard> s{
        column<&MNominatedCard::awardEventId>("awardEventId"),
        column<&MNominatedCard::cardId>("cardId"),
        column<&MNominatedCard::thanksVoiceType>("thanksVoiceType"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MNominatedCardDao, MNominatedCard);
