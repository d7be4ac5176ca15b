#pragma once
// The player's account row (the columns read so far).
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class TAccount {
public:
    std::int64_t accountId = 0;
    std::string nickname;
    int lv = 0;
    int stamina = 0;
    int staminaLimit = 0;
    std::int64_t registerStatus = 0; // 6 and 7: tester accounts; sent as text or number
    int tutorial = 0;
    int cardLimit = 0;
    int titleId = 0;
    std::string startGameDate;
    std::int64_t exp = 0;
    std::int64_t gold = 0;
    std::int64_t titlePoint = 0;
    std::string lastStaminaUpdDate;     // local time "%Y-%m-%d %H:%M:%S"
    std::int64_t lastStaminaModSec = 0; // milliseconds already counted towards the next point
    int attackCostLimit = 0;            // the deck cost limit
    std::string characterName;
    std::int64_t profileUserCardId = 0; // the owned card the profile shows
    std::int64_t profileCardId = 0;     // its card id; 0 when the profile shows the leader
    std::string profileMessage;
    std::string birth;          // "MMDD"
    std::string birthYearMonth; // "YYYYMM"; empty when not registered
    std::int64_t leaderUserCardId = 0;
    std::int64_t leaderCardId = 0;
    int leaderCardAttr = 0;
    int leaderCardNationalOriginId = 0;
    int freeGachaPoint = 0; // the friend coin balance
    int orb = 0;            // the score mode's hearts
    std::string lastOrbRecoveryTime;
    std::int64_t lastOrbModSec = 0;

    PELMORA_GAME_RECORD(TAccount)
};
