/*
 * Describes the columns of an owned clothes group.
 */
#include "Classes/pelmora/data/TAccountHideoutClothes.h"

#include "Classes/pelmora/data/TAccountHideoutClothesDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<TAccountHideoutClothes>& TAccountHideoutClothes::schema() {
    // Both columns belong to the Dao's key, so two rows with equal keys have nothing left in which
    // to differ.
    static const RecordSchema<TAccountHideoutClothes> s{
        column<&TAccountHideoutClothes::accountId>("accountId"),
        column<&TAccountHideoutClothes::hideoutClothesGroupId>("hideoutClothesGroupId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TAccountHideoutClothesDao, TAccountHideoutClothes);
