/*
 * Maps the player's card book to four columns. Account and card form the DAO's key; the other two
 * are state. Both are ints, yet enhanceType is bound with textColumn and welcomePartyOpenFlg with
 * column.
 */
#include "Classes/pelmora/data/card/TUserCardBook.h"

#include "Classes/pelmora/data/card/CardColumns.h"
#include "Classes/pelmora/data/card/TUserCardBookDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<TUserCardBook>& TUserCardBook::schema() {
    static const RecordSchema<TUserCardBook> s{
        column<&TUserCardBook::accountId>("accountId"),
        column<&TUserCardBook::cardId>("cardId"),
        textColumn<&TUserCardBook::enhanceType>("enhanceType"),
        column<&TUserCardBook::welcomePartyOpenFlg>("welcomePartyOpenFlg"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TUserCardBookDao, TUserCardBook);
