/*
 * Joins a score mission's columns to their members and pairs the record with its Dao for the null
 * record registry.
 */
#include "Classes/pelmora/data/quest/MScoremodeMission.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/quest/MScoremodeMissionDao.h"

const RecordSchema<MScoremodeMission>& MScoremodeMission::schema() {
    // Built on first use, then returned by reference. scoreType and termType are ints read through
    // textColumn; the three message columns use column, since their members hold text already.
    static const RecordSchema<MScoremodeMission> s{
        column<&MScoremodeMission::scoremodeMissionId>("scoremodeMissionId"),
        textColumn<&MScoremodeMission::scoreType>("scoreType"),
        textColumn<&MScoremodeMission::termType>("termType"),
        column<&MScoremodeMission::passingAmount>("passingAmount"),
        column<&MScoremodeMission::missionText>("missionText"),
        column<&MScoremodeMission::missionDetail>("missionDetail"),
        column<&MScoremodeMission::missionPassingText>("missionPassingText"),
        column<&MScoremodeMission::tryNeedTitleRank>("tryNeedTitleRank"),
        column<&MScoremodeMission::rewardLotteryId>("rewardLotteryId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MScoremodeMissionDao, MScoremodeMission);
