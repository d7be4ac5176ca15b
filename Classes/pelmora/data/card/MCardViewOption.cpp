/*
 * Maps the card display columns onto MCardViewOption and names its DAO for the null record
 * registry.
 */
#include "Classes/pelmora/data/card/MCardViewOption.h"

#include "Classes/pelmora/data/card/CardColumns.h"
#include "Classes/pelmora/data/card/MCardViewOptionDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MCardViewOption>& MCardViewOption::schema() {
    // Constructed on the first call and returned by reference afterwards. Just blackBackgroundFlg
    // goes through textColumn; the offsets, priority and scale use column.
    static const RecordSchema<MCardViewOption> s{
        column<&MCardViewOption::cardId>("cardId"),
        column<&MCardViewOption::situation>("situation"),
        column<&MCardViewOption::positionOffsetX>("positionOffsetX"),
        column<&MCardViewOption::positionOffsetY>("positionOffsetY"),
        column<&MCardViewOption::priority>("priority"),
        column<&MCardViewOption::resizeScale>("resizeScale"),
        textColumn<&MCardViewOption::blackBackgroundFlg>("blackBackgroundFlg"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MCardViewOptionDao, MCardViewOption);
