/*
 * Binds the columns of a puzzle boost item and gives the table its null record row.
 */
#include "Classes/pelmora/data/MPuzzleBonusEffect.h"

#include "Classes/pelmora/data/MPuzzleBonusEffectDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MPuzzleBonusEffect>& MPuzzleBonusEffect::schema() {
    // The two kinds are bound differently: effectType goes through textColumn into an int, while
    // costType binds directly to its enum. Swapping the helpers would change the form in which the
    // column is read. bonusText is stored with its placeholder still in it.
    static const RecordSchema<MPuzzleBonusEffect> s{
        column<&MPuzzleBonusEffect::bonusEffectId>("bonusEffectId"),
        textColumn<&MPuzzleBonusEffect::effectType>("effectType"),
        column<&MPuzzleBonusEffect::effectVal>("effectVal"),
        column<&MPuzzleBonusEffect::costType>("costType"),
        column<&MPuzzleBonusEffect::costNum>("costNum"),
        column<&MPuzzleBonusEffect::bonusText>("bonusText"),
        column<&MPuzzleBonusEffect::effectImg>("effectImg"),
        column<&MPuzzleBonusEffect::selectedEffectImg>("selectedEffectImg"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MPuzzleBonusEffectDao, MPuzzleBonusEffect);
