#include "Classes/pelmora/data/MPuzzleMission.h"

#include "Classes/pelmora/data/MPuzzleMissionDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MPuzzleMission>& MPuzzleMission::schema() {
    static const RecordSchema<MPuzzleMission> s{
        column<&MPuzzleMission::puzzleMissionId>("puzzleMissionId"),
        column<&MPuzzleMission::puzzleEventStillId>("puzzleEventStillId"),
        column<&MPuzzleMission::seq>("seq"),
        column<&MPuzzleMission::limitationType>("limitationType"),
        column<&MPuzzleMission::limitationParam>("limitationParam"),
        column<&MPuzzleMission::recordingType>("recordingType"),
        column<&MPuzzleMission::measurementItem>("measurementItem"),
        column<&MPuzzleMission::targetValue>("targetValue"),
        column<&MPuzzleMission::summaryText>("summaryText"),
        column<&MPuzzleMission::descText>("descText"),
        column<&MPuzzleMission::pieceType>("pieceType"),
        column<&MPuzzleMission::rewardLotteryId>("rewardLotteryId"),
        column<&MPuzzleMission::puzzleMissionHintId>("puzzleMissionHintId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MPuzzleMissionDao, MPuzzleMission);
