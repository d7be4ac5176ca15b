/*
 * Maps the skill level columns onto MCardSkillLevel and names its DAO for the null record
 * registry.
 */
#include "Classes/pelmora/data/card/MCardSkillLevel.h"

#include "Classes/pelmora/data/card/MCardSkillLevelDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MCardSkillLevel>& MCardSkillLevel::schema() {
    // Constructed on the first call; later calls return the same object.
    static const RecordSchema<MCardSkillLevel> s{
        column<&MCardSkillLevel::skillId>("skillId"),
        column<&MCardSkillLevel::skillLevel>("skillLevel"),
        column<&MCardSkillLevel::activeConditionNum>("activeConditionNum"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MCardSkillLevelDao, MCardSkillLevel);
