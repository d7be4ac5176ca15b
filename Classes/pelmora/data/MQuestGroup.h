#pragma once
// A group of quests (the columns read so far).
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class MQuestGroup {
public:
    std::int64_t questGroupId = 0;
    std::int64_t planEventId = 0;
    std::int64_t eventCoinId = 0; // 0: the group belongs to no coin event

    PELMORA_GAME_RECORD(MQuestGroup)
};
