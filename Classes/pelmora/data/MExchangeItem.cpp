#include "Classes/pelmora/data/MExchangeItem.h"

const RecordSchema<MExchangeItem>& MExchangeItem::schema() {
    static const RecordSchema<MExchangeItem> s{
        column<&MExchangeItem::exchangeItemId>("exchangeItemId"),
        column<&MExchangeItem::itemId>("itemId"),
        column<&MExchangeItem::boxColor>("boxColor"),
    };
    return s;
}
