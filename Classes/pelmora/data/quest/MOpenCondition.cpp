#include "Classes/pelmora/data/quest/MOpenCondition.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/quest/MOpenConditionDao.h"

const RecordSchema<MOpenCondition>& MOpenCondition::schema() {
    static const RecordSchema<MOpenCondition> s{
        column<&MOpenCondition::questGroupId>("questGroupId"),
        column<&MOpenCondition::priority>("priority"),
        textColumn<&MOpenCondition::playStatus>("playStatus"),
        column<&MOpenCondition::conditionGroupId>("conditionGroupId"),
        column<&MOpenCondition::note>("note"),
        textColumn<&MOpenCondition::testerOnly>("testerOnly"),
        column<&MOpenCondition::viewPopupFlg>("viewPopupFlg"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MOpenConditionDao, MOpenCondition);
