#include "Classes/pelmora/data/quest/MMonster.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/quest/MMonsterDao.h"

const RecordSchema<MMonster>& MMonster::schema() {
    static const RecordSchema<MMonster> s{
        column<&MMonster::monsterId>("monsterId"),
        column<&MMonster::monsterName>("monsterName"),
        column<&MMonster::monsterHp>("monsterHp"),
        column<&MMonster::monsterStrength>("monsterStrength"),
        column<&MMonster::monsterDefence>("monsterDefence"),
        column<&MMonster::monsterActionTurn>("monsterActionTurn"),
        column<&MMonster::monsterImageId>("monsterImageId"),
        column<&MMonster::imageScaleType>("imageScaleType"),
        column<&MMonster::rewardGold>("rewardGold"),
        column<&MMonster::lowerLimitHpPercent>("lowerLimitHpPercent"),
        column<&MMonster::specialBackEffectFile>("specialBackEffectFile"),
        column<&MMonster::transformationEffectFile>("transformationEffectFile"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MMonsterDao, MMonster);
