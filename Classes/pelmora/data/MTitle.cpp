/*
 * Holds the column list of a score challenge title, shared by all callers, and pairs the record
 * with its Dao for the null row.
 */
#include "Classes/pelmora/data/MTitle.h"

#include "Classes/pelmora/data/MTitleDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MTitle>& MTitle::schema() {
    // objectType is the one column here read through textColumn; its field is still an int.
    static const RecordSchema<MTitle> s{
        column<&MTitle::titleId>("titleId"),
        column<&MTitle::titleName>("titleName"),
        column<&MTitle::needTitlePoint>("needTitlePoint"),
        column<&MTitle::titleRank>("titleRank"),
        column<&MTitle::titleBonusRate>("titleBonusRate"),
        textColumn<&MTitle::objectType>("objectType"),
        column<&MTitle::objectId>("objectId"),
        column<&MTitle::amount>("amount"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MTitleDao, MTitle);
