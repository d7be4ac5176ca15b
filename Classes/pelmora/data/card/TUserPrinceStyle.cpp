/*
 * Maps an owned style to its columns. The status is an int in the record but goes through a text
 * column, unlike the ids beside it, so it must not become a plain column.
 */
#include "Classes/pelmora/data/card/TUserPrinceStyle.h"

#include "Classes/pelmora/data/card/CardColumns.h"
#include "Classes/pelmora/data/card/TUserPrinceStyleDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<TUserPrinceStyle>& TUserPrinceStyle::schema() {
    static const RecordSchema<TUserPrinceStyle> s{
        column<&TUserPrinceStyle::accountId>("accountId"),
        column<&TUserPrinceStyle::princeStyleId>("princeStyleId"),
        textColumn<&TUserPrinceStyle::status>("status"),
        column<&TUserPrinceStyle::ownUserCardId>("ownUserCardId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TUserPrinceStyleDao, TUserPrinceStyle);
