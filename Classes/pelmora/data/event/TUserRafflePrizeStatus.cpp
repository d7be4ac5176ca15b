/*
 * Maps the player's raffle prize state to its columns.
 */
#include "Classes/pelmora/data/event/TUserRafflePrizeStatus.h"

#include "Classes/pelmora/data/event/TUserRafflePrizeStatusDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

// The first three columns identify the row in the DAO. rafflePrizeStatus is the changing value and
// goes through textColumn, although its field is an int.
const RecordSchema<TUserRafflePrizeStatus>& TUserRafflePrizeStatus::schema() {
    static const RecordSchema<TUserRafflePrizeStatus> s{
        column<&TUserRafflePrizeStatus::accountId>("accountId"),
        column<&TUserRafflePrizeStatus::raffleBoxPartId>("raffleBoxPartId"),
        column<&TUserRafflePrizeStatus::rafflePrizeId>("rafflePrizeId"),
        textColumn<&TUserRafflePrizeStatus::rafflePrizeStatus>("rafflePrizeStatus"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TUserRafflePrizeStatusDao, TUserRafflePrizeStatus);
