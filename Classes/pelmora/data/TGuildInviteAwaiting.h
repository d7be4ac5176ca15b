#pragma once
// The player's entry among the players waiting to be invited into a guild.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class TGuildInviteAwaiting {
public:
    std::int64_t accountId = 0;
    int playingPolicy = 0;  // an option of group 1
    int favoriteCardId = 0; // an option of group 3, else a card id
    int awaitingStatus = 0;

    PELMORA_GAME_RECORD(TGuildInviteAwaiting)
};
