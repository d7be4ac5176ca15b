#include "Classes/pelmora/data/MExchangeItem.h"

#include "Classes/pelmora/data/MExchangeItemDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MExchangeItem>& MExchangeItem::schema() {
    static const RecordSchema<MExchangeItem> s{
        column<&MExchangeItem::itemId>("itemId"),
        column<&MExchangeItem::exchangeEventId>("exchangeEventId"),
        column<&MExchangeItem::seq>("seq"),
        column<&MExchangeItem::description>("description"),
        textColumn<&MExchangeItem::boxColor>("boxColor"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MExchangeItemDao, MExchangeItem);
