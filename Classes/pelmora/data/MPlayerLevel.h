#pragma once
// One player rank: the total experience at which it is reached and the limits it raises.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class MPlayerLevel {
public:
    int playerLevel = 0;
    std::int64_t exp = 0;
    int addStaminaLimit = 0;
    int addFriendLimit = 0;
    int addCardLimit = 0;
    int addCostLimit = 0;

    PELMORA_GAME_RECORD(MPlayerLevel)
};
