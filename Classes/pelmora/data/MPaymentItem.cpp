/*
 * Binds the paid-item columns to MPaymentItem and registers the null record row. The schema stops
 * at itemType: the card offer members, such as endDate and limitBuy, have no column, so this
 * mapping does not reach them.
 */
#include "Classes/pelmora/data/MPaymentItem.h"

#include "Classes/pelmora/data/MPaymentItemDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MPaymentItem>& MPaymentItem::schema() {
    // platformType goes through textColumn, yet its field is an int, which MPaymentItemCustomDao
    // compares with the platform constants.
    static const RecordSchema<MPaymentItem> s{
        column<&MPaymentItem::paymentItemId>("paymentItemId"),
        column<&MPaymentItem::itemName>("itemName"),
        column<&MPaymentItem::itemText>("itemText"),
        column<&MPaymentItem::saleId>("saleId"),
        column<&MPaymentItem::parentPaymentItemId>("parentPaymentItemId"),
        textColumn<&MPaymentItem::platformType>("platformType"),
        column<&MPaymentItem::productId>("productId"),
        column<&MPaymentItem::amount>("amount"),
        column<&MPaymentItem::num>("num"),
        column<&MPaymentItem::bonusNum>("bonusNum"),
        column<&MPaymentItem::dispAmount>("dispAmount"),
        column<&MPaymentItem::imageId>("imageId"),
        column<&MPaymentItem::sortNo>("sortNo"),
        column<&MPaymentItem::packId>("packId"),
        textColumn<&MPaymentItem::itemType>("itemType"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MPaymentItemDao, MPaymentItem);
