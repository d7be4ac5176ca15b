#include "Classes/pelmora/data/quest/MNpcSkillLv.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/quest/MNpcSkillLvDao.h"

const RecordSchema<MNpcSkillLv>& MNpcSkillLv::schema() {
    static const RecordSchema<MNpcSkillLv> s{
        column<&MNpcSkillLv::npcId>("npcId"),
        column<&MNpcSkillLv::skillId>("skillId"),
        column<&MNpcSkillLv::skillLevel>("skillLevel"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MNpcSkillLvDao, MNpcSkillLv);
