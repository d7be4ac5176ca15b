/*
 * Maps a section tutorial to its columns, built once and shared, and pairs the record with its Dao
 * for the null row.
 */
#include "Classes/pelmora/data/MTutorial.h"

#include "Classes/pelmora/data/MTutorialDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MTutorial>& MTutorial::schema() {
    // tutorialType is the only column that goes through textColumn. conditionParam is a 64-bit
    // number here, not text as in the shop conditions.
    static const RecordSchema<MTutorial> s{
        column<&MTutorial::tutorialId>("tutorialId"),
        column<&MTutorial::tutorialGroupId>("tutorialGroupId"),
        column<&MTutorial::tutorialGroupSeqNo>("tutorialGroupSeqNo"),
        textColumn<&MTutorial::tutorialType>("tutorialType"),
        column<&MTutorial::tutorialName>("tutorialName"),
        column<&MTutorial::lotteryId>("lotteryId"),
        column<&MTutorial::conditionParam>("conditionParam"),
        column<&MTutorial::storyUnitId>("storyUnitId"),
        column<&MTutorial::questId>("questId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MTutorialDao, MTutorial);
