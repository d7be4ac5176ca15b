#include "Classes/pelmora/data/TUserItem.h"

const RecordSchema<TUserItem>& TUserItem::schema() {
    static const RecordSchema<TUserItem> s{
        column<&TUserItem::accountId>("accountId"),
        column<&TUserItem::itemId>("itemId"),
        column<&TUserItem::num>("num"),
    };
    return s;
}
