#include "Classes/pelmora/data/quest/MCardEntryCondition.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/quest/MCardEntryConditionDao.h"

const RecordSchema<MCardEntryCondition>& MCardEntryCondition::schema() {
    static const RecordSchema<MCardEntryCondition> s{
        column<&MCardEntryCondition::cardEntryConditionId>("cardEntryConditionId"),
        column<&MCardEntryCondition::questGroupId>("questGroupId"),
        textColumn<&MCardEntryCondition::cardAttribute>("cardAttribute"),
        column<&MCardEntryCondition::nationalOriginId>("nationalOriginId"),
        column<&MCardEntryCondition::note>("note"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MCardEntryConditionDao, MCardEntryCondition);
