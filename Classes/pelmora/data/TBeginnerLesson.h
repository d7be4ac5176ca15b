#pragma once
// The player's beginner-lesson course row: the status of the whole course.
#include <cstdint>

#include "Classes/pelmora/data/LessonStatus.h"
#include "Classes/zelklib/data/RecordSchema.h"

class TBeginnerLesson {
public:
    std::int64_t accountId = 0;
    LessonStatus lessonStatus = static_cast<LessonStatus>(0); // 2: the course is over

    PELMORA_GAME_RECORD(TBeginnerLesson)
};
