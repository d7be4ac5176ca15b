/*
 * Binds the columns of a shop unit and gives the table its null record row.
 */
#include "Classes/pelmora/data/MShopItemUnit.h"

#include "Classes/pelmora/data/MShopItemUnitDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MShopItemUnit>& MShopItemUnit::schema() {
    // The display and payment kinds arrive as decimal text and become ints, whereas coin, the
    // price, binds directly as a number. The name, text and image id stay texts.
    static const RecordSchema<MShopItemUnit> s{
        column<&MShopItemUnit::shopItemUnitId>("shopItemUnitId"),
        column<&MShopItemUnit::shopId>("shopId"),
        column<&MShopItemUnit::sortNo>("sortNo"),
        textColumn<&MShopItemUnit::showType>("showType"),
        column<&MShopItemUnit::itemUnitName>("itemUnitName"),
        column<&MShopItemUnit::itemUnitText>("itemUnitText"),
        column<&MShopItemUnit::itemUnitImageId>("itemUnitImageId"),
        column<&MShopItemUnit::coin>("coin"),
        textColumn<&MShopItemUnit::paymentCoinType>("paymentCoinType"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MShopItemUnitDao, MShopItemUnit);
