/*
 * Maps the skill columns onto MCardSkill and names its DAO for the null record registry.
 */
#include "Classes/pelmora/data/card/MCardSkill.h"

#include "Classes/pelmora/data/card/CardColumns.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MCardSkill>& MCardSkill::schema() {
    // Constructed on the first call and shared afterwards; skillActivePhase is the one int member
    // here that goes through textColumn.
    static const RecordSchema<MCardSkill> s{
        column<&MCardSkill::skillId>("skillId"),
        textColumn<&MCardSkill::skillActivePhase>("skillActivePhase"),
        column<&MCardSkill::skillName>("skillName"),
        column<&MCardSkill::skillDetail>("skillDetail"),
        column<&MCardSkill::classificationId>("classificationId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MCardSkillDao, MCardSkill);
