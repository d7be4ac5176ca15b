/*
 * Maps a loading tip to its named columns, built once on first use, and pairs the record with its
 * Dao for the null row.
 */
#include "Classes/pelmora/data/MTips.h"

#include "Classes/pelmora/data/MTipsDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MTips>& MTips::schema() {
    // The level flags are three separate columns, so nothing here makes them exclusive.
    static const RecordSchema<MTips> s{
        column<&MTips::tipsId>("tipsId"),           column<&MTips::tipsGroupId>("tipsGroupId"),
        column<&MTips::cardId>("cardId"),           column<&MTips::tipsText>("tipsText"),
        column<&MTips::beginnerFlg>("beginnerFlg"), column<&MTips::middleFlg>("middleFlg"),
        column<&MTips::expertFlg>("expertFlg"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MTipsDao, MTips);
