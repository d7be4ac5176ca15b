#pragma once
// The player's invitation code and the account that invited the player.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class TAccountInvite {
public:
    std::int64_t accountId = 0;
    std::string inviteCode;
    std::int64_t inviteAccountId = 0;

    PELMORA_GAME_RECORD(TAccountInvite)
};
