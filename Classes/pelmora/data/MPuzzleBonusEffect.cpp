#include "Classes/pelmora/data/MPuzzleBonusEffect.h"

#include "Classes/pelmora/data/MPuzzleBonusEffectDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MPuzzleBonusEffect>& MPuzzleBonusEffect::schema() {
    static const RecordSchema<MPuzzleBonusEffect> s{
        column<&MPuzzleBonusEffect::puzzleBonusEffectId>("puzzleBonusEffectId"),
        column<&MPuzzleBonusEffect::effectType>("effectType"),
        column<&MPuzzleBonusEffect::effectVal>("effectVal"),
        column<&MPuzzleBonusEffect::selectedEffectImg>("selectedEffectImg"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MPuzzleBonusEffectDao, MPuzzleBonusEffect);
