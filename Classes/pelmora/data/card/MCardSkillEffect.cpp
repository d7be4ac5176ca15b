/*
 * Maps the columns of a skill's effects onto MCardSkillEffect and names its DAO for the null
 * record registry. The list columns stay as undivided strings here, so splitting them into numbers
 * is left to whoever reads the record.
 */
#include "Classes/pelmora/data/card/MCardSkillEffect.h"

#include "Classes/pelmora/data/card/CardColumns.h"
#include "Classes/pelmora/data/card/MCardSkillEffectDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MCardSkillEffect>& MCardSkillEffect::schema() {
    // Built once, on the first call. Of the two type columns, skillType goes through textColumn
    // and skillTargetType through column, although both members are int.
    static const RecordSchema<MCardSkillEffect> s{
        column<&MCardSkillEffect::skillId>("skillId"),
        column<&MCardSkillEffect::skillEffectSeqNo>("skillEffectSeqNo"),
        textColumn<&MCardSkillEffect::skillType>("skillType"),
        column<&MCardSkillEffect::skillTargetType>("skillTargetType"),
        column<&MCardSkillEffect::activeProbability>("activeProbability"),
        column<&MCardSkillEffect::skillTargetParam>("skillTargetParam"),
        column<&MCardSkillEffect::skillEffectParam>("skillEffectParam"),
        column<&MCardSkillEffect::effectApplyParam>("effectApplyParam"),
        column<&MCardSkillEffect::effectApplyProbability>("effectApplyProbability"),
        column<&MCardSkillEffect::skillEffectId>("skillEffectId"),
        column<&MCardSkillEffect::skillEffectTarget>("skillEffectTarget"),
        column<&MCardSkillEffect::skillEffectApplyParam>("skillEffectApplyParam"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MCardSkillEffectDao, MCardSkillEffect);
