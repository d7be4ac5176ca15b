#pragma once
// A condition that opens a quest group.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MOpenCondition {
public:
    std::int64_t questGroupId = 0;
    int priority = 0;
    int playStatus = 0;
    int conditionGroupId = 0;
    RecordText note;
    int testerOnly = 0;
    bool viewPopupFlg = false;

    PELMORA_GAME_RECORD(MOpenCondition)
};
