#include "Classes/pelmora/data/TCoin.h"

const RecordSchema<TCoin>& TCoin::schema() {
    static const RecordSchema<TCoin> s{
        column<&TCoin::accountId>("accountId"),
        column<&TCoin::coin>("coin"),
        column<&TCoin::fCoin>("fCoin"),
    };
    return s;
}
