#include "Classes/pelmora/data/TAccountByAttributeSupport.h"

const RecordSchema<TAccountByAttributeSupport>& TAccountByAttributeSupport::schema() {
    static const RecordSchema<TAccountByAttributeSupport> s{
        column<&TAccountByAttributeSupport::accountId>("accountId"),
        column<&TAccountByAttributeSupport::attributeSupportType>("attributeSupportType"),
        column<&TAccountByAttributeSupport::userCardId>("userCardId"),
        column<&TAccountByAttributeSupport::cardId>("cardId"),
        column<&TAccountByAttributeSupport::cardNationalOriginId>("cardNationalOriginId"),
        column<&TAccountByAttributeSupport::userMemoryPieceId>("userMemoryPieceId"),
    };
    return s;
}
