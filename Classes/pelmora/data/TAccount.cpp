#include "Classes/pelmora/data/TAccount.h"

const RecordSchema<TAccount>& TAccount::schema() {
    static const RecordSchema<TAccount> s{
        column<&TAccount::accountId>("accountId"),
        column<&TAccount::cardLimit>("cardLimit"),
    };
    return s;
}
