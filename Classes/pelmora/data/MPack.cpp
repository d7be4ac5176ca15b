/*
 * Binds the pack columns to MPack and registers the table's null record row. packType is the one
 * field here that goes through textColumn.
 */
#include "Classes/pelmora/data/MPack.h"

#include "Classes/pelmora/data/MPackDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MPack>& MPack::schema() {
    // The first call builds it; later calls only return it.
    static const RecordSchema<MPack> s{
        column<&MPack::packId>("packId"),
        column<&MPack::packName>("packName"),
        column<&MPack::packImage>("packImage"),
        textColumn<&MPack::packType>("packType"),
        column<&MPack::lotteryId>("lotteryId"),
        column<&MPack::nextSceneId>("nextSceneId"),
        column<&MPack::nextSceneParam>("nextSceneParam"),
        column<&MPack::informationId>("informationId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MPackDao, MPack);
