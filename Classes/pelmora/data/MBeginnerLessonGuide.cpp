/*
 * Maps the guide-step columns to members and ties the record to its DAO for null rows.
 */
#include "Classes/pelmora/data/MBeginnerLessonGuide.h"

#include "Classes/pelmora/data/MBeginnerLessonGuideDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MBeginnerLessonGuide>& MBeginnerLessonGuide::schema() {
    // guideType is the one int here read through textColumn; sceneId stays text, and guideParam is
    // the only 64-bit member. The schema is built once, on first call.
    static const RecordSchema<MBeginnerLessonGuide> s{
        column<&MBeginnerLessonGuide::beginnerLessonId>("beginnerLessonId"),
        column<&MBeginnerLessonGuide::seq>("seq"),
        column<&MBeginnerLessonGuide::dispAllCaseFlag>("dispAllCaseFlag"),
        column<&MBeginnerLessonGuide::sceneId>("sceneId"),
        textColumn<&MBeginnerLessonGuide::guideType>("guideType"),
        column<&MBeginnerLessonGuide::guideParam>("guideParam"),
        column<&MBeginnerLessonGuide::syncTutorialId>("syncTutorialId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MBeginnerLessonGuideDao, MBeginnerLessonGuide);
