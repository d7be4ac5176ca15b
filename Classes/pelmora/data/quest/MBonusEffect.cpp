/*
 * Describes the columns of a bonus effect and registers the null record of its table.
 */
#include "Classes/pelmora/data/quest/MBonusEffect.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/quest/MBonusEffectDao.h"

// Built once and shared. bonusEffectType is an int listed through textColumn, while the time and
// amount use column; targetParam stays text.
const RecordSchema<MBonusEffect>& MBonusEffect::schema() {
    static const RecordSchema<MBonusEffect> s{
        column<&MBonusEffect::bonusEffectId>("bonusEffectId"),
        textColumn<&MBonusEffect::bonusEffectType>("bonusEffectType"),
        column<&MBonusEffect::bonusEffectTime>("bonusEffectTime"),
        column<&MBonusEffect::bonusEffectParam>("bonusEffectParam"),
        column<&MBonusEffect::targetParam>("targetParam"),
        column<&MBonusEffect::iconText>("iconText"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MBonusEffectDao, MBonusEffect);
