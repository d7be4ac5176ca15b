#pragma once
// A facility-visit conversation the player has seen: the row's presence is its meaning.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class TConversationBook {
public:
    std::int64_t accountId = 0;
    int conversationId = 0;

    PELMORA_GAME_RECORD(TConversationBook)
};
