/*
 * Maps the card-to-skill columns onto MCardHaveSkill and names its DAO for the null record
 * registry.
 */
#include "Classes/pelmora/data/card/MCardHaveSkill.h"

#include "Classes/pelmora/data/card/CardColumns.h"
#include "Classes/pelmora/data/card/MCardHaveSkillDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MCardHaveSkill>& MCardHaveSkill::schema() {
    // Built once, on the first call; skillDivision is an int member mapped through textColumn,
    // unlike the other integers.
    static const RecordSchema<MCardHaveSkill> s{
        column<&MCardHaveSkill::cardId>("cardId"),
        column<&MCardHaveSkill::seqNo>("seqNo"),
        column<&MCardHaveSkill::skillId>("skillId"),
        textColumn<&MCardHaveSkill::skillDivision>("skillDivision"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MCardHaveSkillDao, MCardHaveSkill);
