/*
 * Maps the invoked skill columns onto MCardSynchroInvokeSkill and names its DAO for the null
 * record registry.
 */
#include "Classes/pelmora/data/card/MCardSynchroInvokeSkill.h"

#include "Classes/pelmora/data/card/MCardSynchroInvokeSkillDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

// Returns one shared schema, built on the first call, in which skillId is 64-bit and
// synchroSkillId an int.
const RecordSchema<MCardSynchroInvokeSkill>& MCardSynchroInvokeSkill::schema() {
    static const RecordSchema<MCardSynchroInvokeSkill> s{
        column<&MCardSynchroInvokeSkill::synchroSkillId>("synchroSkillId"),
        column<&MCardSynchroInvokeSkill::skillId>("skillId"),
        column<&MCardSynchroInvokeSkill::skillLevel>("skillLevel"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MCardSynchroInvokeSkillDao, MCardSynchroInvokeSkill);
