#pragma once
// The beginner-lesson requests. Not shared: each screen that talks to the lesson API
// creates its own object with itself as delegate. setup moves the reply's data into the
// lesson repository and the player's tables before the screen hears of it.
#include <string>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigBeginnerLesson : public ConfigBase {
public:
    static const std::string& API_LESSON_TOP;
    static const std::string& API_SELECT_REWARD;
    static const std::string& API_UPDATE_GUIDE_SEQ;
    static const std::string& API_GET_DISTRIBUTION;

    static ConfigBeginnerLesson* create();

    // The reward choice: card type 1 the left prince, 2 the right one.
    bool sendTo(const char* path, int lessonCardType, bool retry);
    // The guide step reached in a lesson.
    bool sendToGuideSeqApi(int lessonId, int seq, bool retry);
    // The lesson items of a guide step.
    bool sendToDistributionApi(int lessonId, int seq, bool retry);

    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;

    int lessonCardType = 1;
    int guideLessonId = 0;
    int guideSeq = 0;
    int distributionLessonId = 0;
    int distributionSeq = 0;
};
