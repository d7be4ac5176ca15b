#include "Classes/pelmora/data/MPaymentItem.h"

#include "Classes/pelmora/data/MPaymentItemDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MPaymentItem>& MPaymentItem::schema() {
    static const RecordSchema<MPaymentItem> s{
        column<&MPaymentItem::paymentItemId>("paymentItemId"),
        column<&MPaymentItem::saleId>("saleId"),
        column<&MPaymentItem::parentPaymentItemId>("parentPaymentItemId"),
        column<&MPaymentItem::platformType>("platformType"),
        column<&MPaymentItem::amount>("amount"),
        column<&MPaymentItem::sortNo>("sortNo"),
        column<&MPaymentItem::packId>("packId"),
        column<&MPaymentItem::itemType>("itemType"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MPaymentItemDao, MPaymentItem);
