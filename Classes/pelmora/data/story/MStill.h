#pragma once
// A still: a full-screen illustration that stories show and the player collects.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MStill {
public:
    int stillId = 0;
    std::string stillName;
    std::int64_t voiceId = 0;
    std::string note;
    int seqNo = 0;
    int testerOnly = 0;
    int eventEffectFlg = 0;
    int specialFlg = 0;
    std::string showStartDate;

    PELMORA_GAME_RECORD(MStill)
};
