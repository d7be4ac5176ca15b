#pragma once
// The reward of one celebration-pass level on one track (1 basic, 2 bought).
#include <cstdint>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/zelklib/data/RecordSchema.h"

class MBpRewardQoro {
public:
    int lv = 0;
    int type = 0;
    GameObjectType objectType{};
    std::int64_t objectId = 0;
    int amount = 0;

    PELMORA_GAME_RECORD(MBpRewardQoro)
};
