#include "Classes/pelmora/data/MHideoutPrince.h"

#include "Classes/pelmora/data/MHideoutPrinceDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MHideoutPrince>& MHideoutPrince::schema() {
    static const RecordSchema<MHideoutPrince> s{
        column<&MHideoutPrince::characterId>("characterId"),
        column<&MHideoutPrince::itemId>("itemId"),
        column<&MHideoutPrince::resourceVersion>("resourceVersion"),
        column<&MHideoutPrince::goodMorningVoiceId>("goodMorningVoiceId"),
        column<&MHideoutPrince::goodNightVoiceId>("goodNightVoiceId"),
        column<&MHideoutPrince::presentVoiceId>("presentVoiceId"),
        column<&MHideoutPrince::questGroupId>("questGroupId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MHideoutPrinceDao, MHideoutPrince);
