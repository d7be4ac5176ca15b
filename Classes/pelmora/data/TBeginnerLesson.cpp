#include "Classes/pelmora/data/TBeginnerLesson.h"

const RecordSchema<TBeginnerLesson>& TBeginnerLesson::schema() {
    static const RecordSchema<TBeginnerLesson> s{
        column<&TBeginnerLesson::accountId>("accountId"),
        column<&TBeginnerLesson::lessonStatus>("lessonStatus"),
    };
    return s;
}
