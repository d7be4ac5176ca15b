/*
 * Describes the columns of a date gift and names the Dao that goes with its null row.
 */
#include "Classes/pelmora/data/TAccountDatePresent.h"

#include "Classes/pelmora/data/TAccountDatePresentDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<TAccountDatePresent>& TAccountDatePresent::schema() {
    // The first five columns are also the Dao's key; only presentNum and presentReceiveDate can
    // differ between two versions of the same row.
    static const RecordSchema<TAccountDatePresent> s{
        column<&TAccountDatePresent::accountId>("accountId"),
        column<&TAccountDatePresent::characterId>("characterId"),
        column<&TAccountDatePresent::dateSpotId>("dateSpotId"),
        column<&TAccountDatePresent::dateTimeType>("dateTimeType"),
        column<&TAccountDatePresent::itemId>("itemId"),
        column<&TAccountDatePresent::presentNum>("presentNum"),
        column<&TAccountDatePresent::presentReceiveDate>("presentReceiveDate"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TAccountDatePresentDao, TAccountDatePresent);
