#pragma once
// An NPC supporter offered for a quest.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class MQuestNpc {
public:
    std::int64_t questId = 0;
    std::int64_t npcId = 0;
    int eventUprateFlg = 0;
    int otherFriendListFlg = 0;
    std::int64_t planEventId = 0;

    PELMORA_GAME_RECORD(MQuestNpc)
};
