/*
 * Describes the columns of the gift tally for one character and item.
 */
#include "Classes/pelmora/data/TAccountHideoutPresent.h"

#include "Classes/pelmora/data/TAccountHideoutPresentDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<TAccountHideoutPresent>& TAccountHideoutPresent::schema() {
    // Account, character and item form the key; presentNum and presentReceiveDate are the part
    // that changes when another gift of that item is recorded.
    static const RecordSchema<TAccountHideoutPresent> s{
        column<&TAccountHideoutPresent::accountId>("accountId"),
        column<&TAccountHideoutPresent::characterId>("characterId"),
        column<&TAccountHideoutPresent::itemId>("itemId"),
        column<&TAccountHideoutPresent::presentNum>("presentNum"),
        column<&TAccountHideoutPresent::presentReceiveDate>("presentReceiveDate"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TAccountHideoutPresentDao, TAccountHideoutPresent);
