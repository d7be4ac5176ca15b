/*
 * Binds the columns of a shop unit's content and gives the table its null record row. objectType
 * arrives as decimal text, while the 64-bit objectId binds directly.
 */
#include "Classes/pelmora/data/MShopItem.h"

#include "Classes/pelmora/data/MShopItemDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MShopItem>& MShopItem::schema() {
    static const RecordSchema<MShopItem> s{
        column<&MShopItem::shopItemId>("shopItemId"),
        column<&MShopItem::shopItemUnitId>("shopItemUnitId"),
        textColumn<&MShopItem::objectType>("objectType"),
        column<&MShopItem::objectId>("objectId"),
        column<&MShopItem::num>("num"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MShopItemDao, MShopItem);
