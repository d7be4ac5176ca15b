/*
 * Maps the fields of a clothes set to named columns and ties the clothes table to its null record
 * row.
 */
#include "Classes/pelmora/data/MHideoutClothes.h"

#include "Classes/pelmora/data/MHideoutClothesDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MHideoutClothes>& MHideoutClothes::schema() {
    // The hideoutClothesGroupId column holds the key of the clothes group table.
    static const RecordSchema<MHideoutClothes> s{
        column<&MHideoutClothes::hideoutClothesId>("hideoutClothesId"),
        column<&MHideoutClothes::clothesName>("clothesName"),
        column<&MHideoutClothes::atlas>("atlas"),
        column<&MHideoutClothes::hideoutClothesGroupId>("hideoutClothesGroupId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MHideoutClothesDao, MHideoutClothes);
