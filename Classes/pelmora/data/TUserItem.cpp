#include "Classes/pelmora/data/TUserItem.h"

#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<TUserItem>& TUserItem::schema() {
    static const RecordSchema<TUserItem> s{
        column<&TUserItem::accountId>("accountId"),
        column<&TUserItem::itemId>("itemId"),
        amountColumn<&TUserItem::num>("num"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TUserItemDao, TUserItem);
