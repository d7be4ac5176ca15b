#include "Classes/pelmora/data/quest/MMonsterAbnormalConditionResistance.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/quest/MMonsterAbnormalConditionResistanceDao.h"

const RecordSchema<MMonsterAbnormalConditionResistance>& MMonsterAbnormalConditionResistance::schema() {
    static const RecordSchema<MMonsterAbnormalConditionResistance> s{
        column<&MMonsterAbnormalConditionResistance::monsterId>("monsterId"),
        column<&MMonsterAbnormalConditionResistance::seqNo>("seqNo"),
        textColumn<&MMonsterAbnormalConditionResistance::abnormalCondition>("abnormalCondition"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MMonsterAbnormalConditionResistanceDao, MMonsterAbnormalConditionResistance);
