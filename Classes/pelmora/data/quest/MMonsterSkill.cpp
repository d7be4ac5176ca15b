#include "Classes/pelmora/data/quest/MMonsterSkill.h"

const RecordSchema<MMonsterSkill>& MMonsterSkill::schema() {
    static const RecordSchema<MMonsterSkill> s{
        column<&MMonsterSkill::monsterId>("monsterId"),
        column<&MMonsterSkill::skillId>("skillId"),
    };
    return s;
}
