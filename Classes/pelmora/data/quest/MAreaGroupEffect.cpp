/*
 * Pairs the members of an area-group effect with column names and registers the null record of
 * MAreaGroupEffectDao.
 */
#include "Classes/pelmora/data/quest/MAreaGroupEffect.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/quest/MAreaGroupEffectDao.h"

// The int members areaGroupEffectRange and areaGroupBgmChange are listed through textColumn; the
// other numbers use column. Start and end dates remain text until selectByAreaGroupIdAndDate
// converts them, and targetPriority is what that query sorts by.
const RecordSchema<MAreaGroupEffect>& MAreaGroupEffect::schema() {
    static const RecordSchema<MAreaGroupEffect> s{
        column<&MAreaGroupEffect::areaGroupEffectId>("areaGroupEffectId"),
        textColumn<&MAreaGroupEffect::areaGroupEffectRange>("areaGroupEffectRange"),
        column<&MAreaGroupEffect::targetAreaGroupId>("targetAreaGroupId"),
        column<&MAreaGroupEffect::triggerQuestId>("triggerQuestId"),
        column<&MAreaGroupEffect::areaEffectFront>("areaEffectFront"),
        column<&MAreaGroupEffect::areaEffectBack>("areaEffectBack"),
        column<&MAreaGroupEffect::areaBackgroundImageName>("areaBackgroundImageName"),
        column<&MAreaGroupEffect::targetPriority>("targetPriority"),
        column<&MAreaGroupEffect::effectStartDate>("effectStartDate"),
        column<&MAreaGroupEffect::effectEndDate>("effectEndDate"),
        textColumn<&MAreaGroupEffect::areaGroupBgmChange>("areaGroupBgmChange"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MAreaGroupEffectDao, MAreaGroupEffect);
