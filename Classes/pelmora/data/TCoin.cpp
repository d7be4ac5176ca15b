/*
 * Describes the columns of the coin balance.
 */
#include "Classes/pelmora/data/TCoin.h"

#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<TCoin>& TCoin::schema() {
    // Both balances are bound through amountColumn instead of the plain column used for accountId.
    static const RecordSchema<TCoin> s{
        column<&TCoin::accountId>("accountId"),
        amountColumn<&TCoin::coin>("coin"),
        amountColumn<&TCoin::fCoin>("fCoin"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TCoinDao, TCoin);
