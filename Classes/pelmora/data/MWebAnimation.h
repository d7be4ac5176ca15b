#pragma once
// An episode of the web animation list.
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MWebAnimation {
public:
    int webAnimationId = 0;
    std::string title;
    int seq = 0;
    int informationId = 0;
    int prequelAreaId = 0;
    int backNumberFlag = 0;
    std::string showStartDate;
    std::string showEndDate;
    std::string displayUpdDate;
    std::string imageId;
    std::string videoPath;
    std::string previewVideoPath;
    int animationNewFlag = 0;
    int prequelNewFlag = 0;
    std::string playTime;
    std::string previewPlayTime;

    PELMORA_GAME_RECORD(MWebAnimation)
    bool operator==(const MWebAnimation&) const = default;
};
