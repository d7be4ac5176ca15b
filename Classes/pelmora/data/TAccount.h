#pragma once
// The player's account row: level, names, leader and profile cards, limits, counters
// of experience, gold, stamina and orbs with their times, birth and age check.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class TAccount {
public:
    std::int64_t accountId = 0;
    int lv = 0;
    std::string nickname;
    std::string profileMessage;
    int titleId = 0;
    std::string lastLoginDate;
    int registerStatus = 0; // 6 and 7: tester accounts
    std::int64_t leaderUserCardId = 0;
    std::int64_t leaderCardId = 0;
    int leaderCardAttr = 0;
    int leaderCardNationalOriginId = 0;
    std::int64_t profileUserCardId = 0; // the owned card the profile shows
    std::int64_t profileCardId = 0;     // its card id; 0 when the profile shows the leader
    int attackCostLimit = 0;            // the deck cost limit
    int friendLimit = 0;
    int cardLimit = 0;
    std::string characterName;
    int tutorial = 0;
    std::string startGameDate;
    std::string birth; // "MMDD"
    int ageCheckStatus = 0;
    std::string ageCheckLastDate;
    std::int64_t exp = 0;
    int gold = 0;
    int freeGachaPoint = 0; // the friend coin balance
    std::int64_t titlePoint = 0;
    int stamina = 0;
    int staminaLimit = 0;
    std::string lastStaminaUpdDate; // local time "%Y-%m-%d %H:%M:%S"
    int lastStaminaModSec = 0;      // milliseconds already counted towards the next point
    int orb = 0;                    // the score mode's hearts
    std::string lastOrbRecoveryTime;
    int lastOrbModSec = 0;
    std::string birthYearMonth; // "YYYYMM"; empty when not registered
    int orbReceivePush = 0;

    PELMORA_GAME_RECORD(TAccount)
};
