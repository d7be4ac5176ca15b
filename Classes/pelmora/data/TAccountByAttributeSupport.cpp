/*
 * Describes one supporter slot of a player as columns, in a list built on first use. The Dao keys
 * rows by accountId and attributeSupportType together, so one account can hold a row for each
 * type.
 */
#include "Classes/pelmora/data/TAccountByAttributeSupport.h"

#include "Classes/pelmora/data/TAccountByAttributeSupportDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

// Both key members must stay listed, or rows read through the schema would share a default key
// part.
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

PELMORA_NULL_RECORD_ROW(TAccountByAttributeSupportDao, TAccountByAttributeSupport);
