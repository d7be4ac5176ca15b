#pragma once
// The player's row of one beginner lesson: its status, item grant and guided step.
#include <cstdint>

#include "Classes/pelmora/data/LessonStatus.h"
#include "Classes/zelklib/data/RecordSchema.h"

class TBeginnerLessonStatus {
public:
    std::int64_t accountId = 0;
    int lessonId = 0;
    LessonStatus lessonStatus = static_cast<LessonStatus>(0);
    int itemGrantStatus = 0;
    int guideSeq = 0;

    PELMORA_GAME_RECORD(TBeginnerLessonStatus)
};
