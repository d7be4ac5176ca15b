/*
 * Maps the members of an area effect to their columns and registers the null record that belongs
 * to MAreaEffectDao.
 */
#include "Classes/pelmora/data/quest/MAreaEffect.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/quest/MAreaEffectDao.h"

// Both window dates are kept as text here and become time values only when a query compares them.
// The int areaIconVisible is read through textColumn, not column.
const RecordSchema<MAreaEffect>& MAreaEffect::schema() {
    static const RecordSchema<MAreaEffect> s{
        column<&MAreaEffect::areaEffectId>("areaEffectId"),
        column<&MAreaEffect::targetAreaId>("targetAreaId"),
        column<&MAreaEffect::triggerQuestId>("triggerQuestId"),
        textColumn<&MAreaEffect::areaIconVisible>("areaIconVisible"),
        column<&MAreaEffect::effectImageName>("effectImageName"),
        column<&MAreaEffect::questBackgroundImageFile>("questBackgroundImageFile"),
        column<&MAreaEffect::iconImageName>("iconImageName"),
        column<&MAreaEffect::targetPriority>("targetPriority"),
        column<&MAreaEffect::effectStartDate>("effectStartDate"),
        column<&MAreaEffect::effectEndDate>("effectEndDate"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MAreaEffectDao, MAreaEffect);
