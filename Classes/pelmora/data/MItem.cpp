/*
 * Binds the item table's column names to the fields of MItem and registers its null record row.
 * Both dates are mapped as plain text; no period is checked here.
 */
#include "Classes/pelmora/data/MItem.h"

#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MItem>& MItem::schema() {
    // Initialised once, on the first call; later calls return the same object.
    static const RecordSchema<MItem> s{
        column<&MItem::itemId>("itemId"),
        textColumn<&MItem::itemType>("itemType"),
        column<&MItem::itemName>("itemName"),
        column<&MItem::itemText>("itemText"),
        column<&MItem::param>("param"),
        column<&MItem::sortNo>("sortNo"),
        textColumn<&MItem::itemListDisp>("itemListDisp"),
        column<&MItem::itemImageId>("itemImageId"),
        column<&MItem::validStartDate>("validStartDate"),
        column<&MItem::validEndDate>("validEndDate"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MItemDao, MItem);
