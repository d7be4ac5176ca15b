#pragma once
// A limit on the plays of quest groups and when it resets.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MQuestPlayLimitCount {
public:
    std::int64_t questPlayLimitCountId = 0;
    int playLimitCount = 0;
    RecordText resetTime;
    int resetType = 0;
    int clearResetFlg = 0;
    RecordText detail;

    PELMORA_GAME_RECORD(MQuestPlayLimitCount)
};
