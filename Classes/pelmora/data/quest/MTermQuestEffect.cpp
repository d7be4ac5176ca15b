/*
 * Binds the columns of a timed quest effect to the record and pairs it with its Dao.
 */
#include "Classes/pelmora/data/quest/MTermQuestEffect.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/quest/MTermQuestEffectDao.h"

const RecordSchema<MTermQuestEffect>& MTermQuestEffect::schema() {
    // Built on the first call. questGroupType and rounding are ints read through textColumn, while
    // effectParam is a plain number and both dates stay text.
    static const RecordSchema<MTermQuestEffect> s{
        column<&MTermQuestEffect::termQuestEffectId>("termQuestEffectId"),
        textColumn<&MTermQuestEffect::questGroupType>("questGroupType"),
        column<&MTermQuestEffect::effectParam>("effectParam"),
        textColumn<&MTermQuestEffect::rounding>("rounding"),
        column<&MTermQuestEffect::effectStartDate>("effectStartDate"),
        column<&MTermQuestEffect::effectEndDate>("effectEndDate"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MTermQuestEffectDao, MTermQuestEffect);
