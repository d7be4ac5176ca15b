/*
 * Describes the columns of a received incentive.
 */
#include "Classes/pelmora/data/TIncentiveStatus.h"

#include "Classes/pelmora/data/TIncentiveStatusDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<TIncentiveStatus>& TIncentiveStatus::schema() {
    // The first three columns form the Dao's key in this same order, with the account last; the
    // other player tables put it first.
    static const RecordSchema<TIncentiveStatus> s{
        column<&TIncentiveStatus::incentiveId>("incentiveId"),
        column<&TIncentiveStatus::incentiveSeq>("incentiveSeq"),
        column<&TIncentiveStatus::accountId>("accountId"),
        column<&TIncentiveStatus::incentiveStatus>("incentiveStatus"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TIncentiveStatusDao, TIncentiveStatus);
