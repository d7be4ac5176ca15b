#pragma once
// A dearness reward of a prince for the player (held; nothing fills or reads it).
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class TAccountHideoutReward {
public:
    std::int64_t accountId = 0;
    std::string characterId;
    std::string dearnessRewardId;

    PELMORA_GAME_RECORD(TAccountHideoutReward)
};
