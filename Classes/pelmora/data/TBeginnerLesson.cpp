/*
 * Describes the columns of the course row, which is keyed by account alone and holds no lesson id.
 */
#include "Classes/pelmora/data/TBeginnerLesson.h"

#include "Classes/pelmora/data/TBeginnerLessonDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<TBeginnerLesson>& TBeginnerLesson::schema() {
    static const RecordSchema<TBeginnerLesson> s{
        column<&TBeginnerLesson::accountId>("accountId"),
        column<&TBeginnerLesson::lessonStatus>("lessonStatus"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TBeginnerLessonDao, TBeginnerLesson);
