#include "Classes/pelmora/data/quest/MQuestCondition.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/quest/MQuestConditionDao.h"

const RecordSchema<MQuestCondition>& MQuestCondition::schema() {
    static const RecordSchema<MQuestCondition> s{
        column<&MQuestCondition::conditionGroupId>("conditionGroupId"),
        column<&MQuestCondition::needQuestGroupId>("needQuestGroupId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MQuestConditionDao, MQuestCondition);
