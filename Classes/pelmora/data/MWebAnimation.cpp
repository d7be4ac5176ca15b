/*
 * Maps an episode of the web animation list to its sixteen columns. The schema is a local static,
 * so it is built on the first call and every caller gets the same object, and the last line pairs
 * the record with its Dao for the null row.
 */
#include "Classes/pelmora/data/MWebAnimation.h"

#include "Classes/pelmora/data/MWebAnimationDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MWebAnimation>& MWebAnimation::schema() {
    // The video and its preview have a path and a play time each, all of one text type, so a
    // swapped pair would compile unnoticed.
    static const RecordSchema<MWebAnimation> s{
        column<&MWebAnimation::webAnimationId>("webAnimationId"),
        column<&MWebAnimation::title>("title"),
        column<&MWebAnimation::seq>("seq"),
        column<&MWebAnimation::informationId>("informationId"),
        column<&MWebAnimation::prequelAreaId>("prequelAreaId"),
        column<&MWebAnimation::backNumberFlag>("backNumberFlag"),
        column<&MWebAnimation::showStartDate>("showStartDate"),
        column<&MWebAnimation::showEndDate>("showEndDate"),
        column<&MWebAnimation::displayUpdDate>("displayUpdDate"),
        column<&MWebAnimation::imageId>("imageId"),
        column<&MWebAnimation::videoPath>("videoPath"),
        column<&MWebAnimation::previewVideoPath>("previewVideoPath"),
        column<&MWebAnimation::animationNewFlag>("animationNewFlag"),
        column<&MWebAnimation::prequelNewFlag>("prequelNewFlag"),
        column<&MWebAnimation::playTime>("playTime"),
        column<&MWebAnimation::previewPlayTime>("previewPlayTime"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MWebAnimationDao, MWebAnimation);
