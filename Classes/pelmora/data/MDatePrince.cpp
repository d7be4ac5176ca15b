/*
 * Maps a prince's date settings to their columns and registers the null record row. The ask and
 * invite voices and the pre-date stories are integer ids, while dateFaceDetail and
 * dateQuestEndVoice are record texts.
 */
#include "Classes/pelmora/data/MDatePrince.h"

#include "Classes/pelmora/data/MDatePrinceDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MDatePrince>& MDatePrince::schema() {
    // Built at the first call and kept from then on, so later calls return the same object.
    static const RecordSchema<MDatePrince> s{
        column<&MDatePrince::characterId>("characterId"),
        column<&MDatePrince::askVoiceId>("askVoiceId"),
        column<&MDatePrince::daytimePreDateStoryId>("daytimePreDateStoryId"),
        column<&MDatePrince::nightPreDateStoryId>("nightPreDateStoryId"),
        column<&MDatePrince::dateConditionType>("dateConditionType"),
        column<&MDatePrince::dateFaceDetail>("dateFaceDetail"),
        column<&MDatePrince::datePrinceType>("datePrinceType"),
        column<&MDatePrince::inviteVoiceId>("inviteVoiceId"),
        column<&MDatePrince::dateQuestEndVoice>("dateQuestEndVoice"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MDatePrinceDao, MDatePrince);
