/*
 * Describes the columns of one lesson's progress row.
 */
#include "Classes/pelmora/data/TBeginnerLessonStatus.h"

#include "Classes/pelmora/data/TBeginnerLessonStatusDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<TBeginnerLessonStatus>& TBeginnerLessonStatus::schema() {
    // Account and lesson form the key. Of the two statuses, lessonStatus is an enum bound through
    // column, while itemGrantStatus is an int bound through textColumn.
    static const RecordSchema<TBeginnerLessonStatus> s{
        column<&TBeginnerLessonStatus::accountId>("accountId"),
        column<&TBeginnerLessonStatus::lessonId>("lessonId"),
        column<&TBeginnerLessonStatus::lessonStatus>("lessonStatus"),
        textColumn<&TBeginnerLessonStatus::itemGrantStatus>("itemGrantStatus"),
        column<&TBeginnerLessonStatus::guideSeq>("guideSeq"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TBeginnerLessonStatusDao, TBeginnerLessonStatus);
