#pragma once
// One camera move over the still of one script line, played by cameraWorkSeqNo.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class MStillCameraWork {
public:
    std::int64_t unitId = 0;
    std::int64_t seqNo = 0;
    int cameraWorkSeqNo = 0;
    int cameraWorkType = 0;
    int startXRatio = 0;
    int startYRatio = 0;
    int endXRatio = 0;
    int endYRatio = 0;
    int startScale = 0;
    int endScale = 0;
    int workTime = 0;

    PELMORA_GAME_RECORD(MStillCameraWork)
};
