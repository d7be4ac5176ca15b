/*
 * Maps the link between a prince and a clothes set to named columns, and ties that table to its
 * null record row.
 */
#include "Classes/pelmora/data/MHideoutPrinceClothes.h"

#include "Classes/pelmora/data/MHideoutPrinceClothesDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MHideoutPrinceClothes>& MHideoutPrinceClothes::schema() {
    // characterId is text while hideoutClothesId is a number, matching the keys of the tables they
    // name.
    static const RecordSchema<MHideoutPrinceClothes> s{
        column<&MHideoutPrinceClothes::hideoutPrinceClothesId>("hideoutPrinceClothesId"),
        column<&MHideoutPrinceClothes::characterId>("characterId"),
        column<&MHideoutPrinceClothes::hideoutClothesId>("hideoutClothesId"),
        column<&MHideoutPrinceClothes::clothesType>("clothesType"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MHideoutPrinceClothesDao, MHideoutPrinceClothes);
