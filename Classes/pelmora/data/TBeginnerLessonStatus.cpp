#include "Classes/pelmora/data/TBeginnerLessonStatus.h"

const RecordSchema<TBeginnerLessonStatus>& TBeginnerLessonStatus::schema() {
    static const RecordSchema<TBeginnerLessonStatus> s{
        column<&TBeginnerLessonStatus::accountId>("accountId"),
        column<&TBeginnerLessonStatus::lessonId>("lessonId"),
        column<&TBeginnerLessonStatus::lessonStatus>("lessonStatus"),
        column<&TBeginnerLessonStatus::itemGrantStatus>("itemGrantStatus"),
        column<&TBeginnerLessonStatus::guideSeq>("guideSeq"),
    };
    return s;
}
