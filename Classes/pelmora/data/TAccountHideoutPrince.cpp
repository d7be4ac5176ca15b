/*
 * Describes the columns of the player's standing with one character.
 */
#include "Classes/pelmora/data/TAccountHideoutPrince.h"

#include "Classes/pelmora/data/TAccountHideoutPrinceDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<TAccountHideoutPrince>& TAccountHideoutPrince::schema() {
    // Account and character form the key. The level and the total points are separate columns, and
    // nothing here derives one from the other, so an update has to supply both.
    static const RecordSchema<TAccountHideoutPrince> s{
        column<&TAccountHideoutPrince::accountId>("accountId"),
        column<&TAccountHideoutPrince::characterId>("characterId"),
        column<&TAccountHideoutPrince::dearnessLevel>("dearnessLevel"),
        column<&TAccountHideoutPrince::totalDearnessPoint>("totalDearnessPoint"),
        column<&TAccountHideoutPrince::hideoutItemNum>("hideoutItemNum"),
        column<&TAccountHideoutPrince::hideoutClothesId>("hideoutClothesId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TAccountHideoutPrinceDao, TAccountHideoutPrince);
