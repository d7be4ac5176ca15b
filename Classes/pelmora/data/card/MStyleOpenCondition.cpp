/*
 * Maps an unlock condition to its three columns. styleOpenType is an int in the record but is
 * bound with textColumn from CardColumns.h, whereas the int id is bound with column, so the two
 * helpers are not interchangeable by field type alone.
 */
#include "Classes/pelmora/data/card/MStyleOpenCondition.h"

#include "Classes/pelmora/data/card/CardColumns.h"
#include "Classes/pelmora/data/card/MStyleOpenConditionDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MStyleOpenCondition>& MStyleOpenCondition::schema() {
    static const RecordSchema<MStyleOpenCondition> s{
        column<&MStyleOpenCondition::styleOpenConditionId>("styleOpenConditionId"),
        textColumn<&MStyleOpenCondition::styleOpenType>("styleOpenType"),
        column<&MStyleOpenCondition::targetParam>("targetParam"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MStyleOpenConditionDao, MStyleOpenCondition);
