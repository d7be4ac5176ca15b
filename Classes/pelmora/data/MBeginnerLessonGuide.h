/*
 * Holds one step and declares the schema that fills it.
 */
#pragma once
// One guide step of a beginner lesson.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MBeginnerLessonGuide {
public:
    int beginnerLessonId = 0;
    // Steps of one lesson share beginnerLessonId and differ here.
    int seq = 0;
    int dispAllCaseFlag = 0;
    RecordText sceneId;
    int guideType = 0;
    std::int64_t guideParam = 0;
    int syncTutorialId = 0;

    PELMORA_GAME_RECORD(MBeginnerLessonGuide)
};
