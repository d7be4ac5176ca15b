/*
 * Binds the columns of a puzzle mission, from its ids and limits to its texts and reward, and
 * gives the table its null record row. The record only stores these values; nothing here checks a
 * mission's progress.
 */
#include "Classes/pelmora/data/MPuzzleMission.h"

#include "Classes/pelmora/data/MPuzzleMissionDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

// The four kinds arrive as decimal text.
const RecordSchema<MPuzzleMission>& MPuzzleMission::schema() {
    // A recordingType column holding "2" becomes the int 2. limitationParam also holds text but
    // binds with plain column, because its field is a text too. targetValue is 64-bit, so a
    // measured value compared with it should be as wide.
    static const RecordSchema<MPuzzleMission> s{
        column<&MPuzzleMission::puzzleMissionId>("puzzleMissionId"),
        column<&MPuzzleMission::puzzleEventStillId>("puzzleEventStillId"),
        column<&MPuzzleMission::seq>("seq"),
        textColumn<&MPuzzleMission::limitationType>("limitationType"),
        column<&MPuzzleMission::limitationParam>("limitationParam"),
        textColumn<&MPuzzleMission::recordingType>("recordingType"),
        textColumn<&MPuzzleMission::measurementItem>("measurementItem"),
        column<&MPuzzleMission::targetValue>("targetValue"),
        column<&MPuzzleMission::summaryText>("summaryText"),
        column<&MPuzzleMission::descText>("descText"),
        textColumn<&MPuzzleMission::pieceType>("pieceType"),
        column<&MPuzzleMission::rewardLotteryId>("rewardLotteryId"),
        column<&MPuzzleMission::puzzleMissionHintId>("puzzleMissionHintId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MPuzzleMissionDao, MPuzzleMission);
