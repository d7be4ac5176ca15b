/*
 * Maps a jigsaw still, with its grid, rewards and opening date, to its columns, and hands the
 * record to the null-record macro.
 */
#include "Classes/pelmora/data/event/MPuzzleEventStill.h"

#include "Classes/pelmora/data/event/MPuzzleEventStillDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MPuzzleEventStill>& MPuzzleEventStill::schema() {
    // numOfRows and numOfCols are bound like any other number, with no range check at this point,
    // so a zero or negative size can reach the record.
    static const RecordSchema<MPuzzleEventStill> s{
        column<&MPuzzleEventStill::puzzleEventStillId>("puzzleEventStillId"),
        column<&MPuzzleEventStill::planEventId>("planEventId"),
        column<&MPuzzleEventStill::seq>("seq"),
        column<&MPuzzleEventStill::questId>("questId"),
        column<&MPuzzleEventStill::stillId>("stillId"),
        column<&MPuzzleEventStill::numOfRows>("numOfRows"),
        column<&MPuzzleEventStill::numOfCols>("numOfCols"),
        column<&MPuzzleEventStill::rewardStoryId>("rewardStoryId"),
        column<&MPuzzleEventStill::rewardLotteryId>("rewardLotteryId"),
        column<&MPuzzleEventStill::openDate>("openDate"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MPuzzleEventStillDao, MPuzzleEventStill);
