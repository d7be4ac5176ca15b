/*
 * Maps the fields of a hideout season to named columns and ties the season table to its null
 * record row.
 */
#include "Classes/pelmora/data/MHideoutSeason.h"

#include "Classes/pelmora/data/MHideoutSeasonDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MHideoutSeason>& MHideoutSeason::schema() {
    // defaultFlg is an int bound through textColumn, while the period's two dates are kept as
    // text.
    static const RecordSchema<MHideoutSeason> s{
        column<&MHideoutSeason::hideoutSeasonId>("hideoutSeasonId"),
        column<&MHideoutSeason::folderName>("folderName"),
        textColumn<&MHideoutSeason::defaultFlg>("defaultFlg"),
        column<&MHideoutSeason::startDate>("startDate"),
        column<&MHideoutSeason::endDate>("endDate"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MHideoutSeasonDao, MHideoutSeason);
