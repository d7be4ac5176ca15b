/*
 * Holds one episode as plain data: ids, order and flags are ints that start at 0, while dates,
 * paths and play times stay text. The closing macro declares the schema that the .cpp defines.
 */
#pragma once
// An episode of the web animation list.
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MWebAnimation {
public:
    int webAnimationId = 0;
    RecordText title;
    int seq = 0;
    int informationId = 0;
    int prequelAreaId = 0;
    int backNumberFlag = 0;
    RecordText showStartDate;
    RecordText showEndDate;
    RecordText displayUpdDate;
    RecordText imageId;
    RecordText videoPath;
    RecordText previewVideoPath;
    int animationNewFlag = 0;
    int prequelNewFlag = 0;
    RecordText playTime;
    RecordText previewPlayTime;

    PELMORA_GAME_RECORD(MWebAnimation)
};
