#include "Classes/pelmora/data/quest/MMonsterAbnormalConditionEffect.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/quest/MMonsterAbnormalConditionEffectDao.h"

const RecordSchema<MMonsterAbnormalConditionEffect>& MMonsterAbnormalConditionEffect::schema() {
    static const RecordSchema<MMonsterAbnormalConditionEffect> s{
        column<&MMonsterAbnormalConditionEffect::id>("id"),
        textColumn<&MMonsterAbnormalConditionEffect::abnormalCondition>("abnormalCondition"),
        column<&MMonsterAbnormalConditionEffect::successEffectCcb>("successEffectCcb"),
        column<&MMonsterAbnormalConditionEffect::errorEffectCcb>("errorEffectCcb"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MMonsterAbnormalConditionEffectDao, MMonsterAbnormalConditionEffect);
