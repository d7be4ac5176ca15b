#include "Classes/pelmora/data/TResourceLogTargetAccount.h"

const RecordSchema<TResourceLogTargetAccount>& TResourceLogTargetAccount::schema() {
    static const RecordSchema<TResourceLogTargetAccount> s{
        column<&TResourceLogTargetAccount::accountId>("accountId"),
        column<&TResourceLogTargetAccount::acquisitionEnable>("acquisitionEnable"),
    };
    return s;
}
