#pragma once
// The player's running counters as a reply reports them (stamina, orbs, points).
// Its table is filled by nobody: replies are read into records of it.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class TAccountActivity {
public:
    std::int64_t accountId = 0;
    std::int64_t exp = 0;
    int gold = 0;
    int freeGachaPoint = 0;
    std::int64_t titlePoint = 0;
    int stamina = 0;
    int staminaLimit = 0;
    std::string lastStaminaUpdDate;
    int lastStaminaModSec = 0;
    int orb = 0;
    std::string lastOrbRecoveryTime;
    int lastOrbModSec = 0;
    int orbReceivePush = 0;
    int todayOrbSendCount = 0;
    std::string lastOrbSendTime;

    PELMORA_GAME_RECORD(TAccountActivity)
};
