/*
 * Binds the columns of a shop unit's condition and gives the table its null record row. The
 * condition has its own id beside shopItemUnitId, which lets several conditions name the same
 * unit.
 */
#include "Classes/pelmora/data/MShopItemUnitCondition.h"

#include "Classes/pelmora/data/MShopItemUnitConditionDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MShopItemUnitCondition>& MShopItemUnitCondition::schema() {
    // conditionType is read from decimal text, unlike the two ids.
    static const RecordSchema<MShopItemUnitCondition> s{
        column<&MShopItemUnitCondition::shopItemUnitConditionId>("shopItemUnitConditionId"),
        column<&MShopItemUnitCondition::shopItemUnitId>("shopItemUnitId"),
        textColumn<&MShopItemUnitCondition::conditionType>("conditionType"),
        column<&MShopItemUnitCondition::conditionParam>("conditionParam"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MShopItemUnitConditionDao, MShopItemUnitCondition);
