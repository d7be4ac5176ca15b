/*
 * Maps an account's logging switch to two columns. accountId is bound with column,
 * acquisitionEnable with textColumn although the field is an int. The DAO header is needed for the
 * null-record macro, which names both types.
 */
#include "Classes/pelmora/data/card/TResourceLogTargetAccount.h"

#include "Classes/pelmora/data/card/CardColumns.h"
#include "Classes/pelmora/data/card/TResourceLogTargetAccountDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<TResourceLogTargetAccount>& TResourceLogTargetAccount::schema() {
    static const RecordSchema<TResourceLogTargetAccount> s{
        column<&TResourceLogTargetAccount::accountId>("accountId"),
        textColumn<&TResourceLogTargetAccount::acquisitionEnable>("acquisitionEnable"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TResourceLogTargetAccountDao, TResourceLogTargetAccount);
