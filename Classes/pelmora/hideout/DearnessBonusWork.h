#pragma once
// The quest bonus that a prince's dearness level gives its card's status values.
#include <cstdint>
#include <vector>

#include "Classes/pelmora/data/MDearnessLevelClothesQoro.h"

class TUserCard;

class DearnessBonusWork {
public:
    DearnessBonusWork() = delete;
    // The dearness level the player has reached with the card's prince.
    static int getDearnessLevel(const TUserCard& card);
    // In ten-thousandths: the bonus of the first dearness level row (key order) of the
    // level, else of the first row of the level in the second level table; 0 when not in
    // love or when neither table has the level.
    static std::int64_t getDearnessBonus(int dearnessLevel, bool isLove);
    // The bonus of the card's dearness level when the card is in love, else 0.
    static std::int64_t getDearnessBonus(const TUserCard& card);
    // value plus value x bonus / 10000 rounded up; value itself for a bonus of 0.
    static int getDearnessBonusStatus(int value, std::int64_t bonus);
};

// Every row of the second dearness level table, by level.
std::vector<MDearnessLevelClothesQoro> getCurrentClothesQoroDearnessLevelList();
