#pragma once
// The quest bonus that a prince's dearness level gives its card's status values.
class TUserCard;

class DearnessBonusWork {
public:
    DearnessBonusWork() = delete;
    // The dearness level the player has reached with the card's prince.
    static int getDearnessLevel(const TUserCard& card);
    // In ten-thousandths: the bonus of the first dearness level row (key order) of the
    // level; 0 when not in love or when no row has the level.
    static int getDearnessBonus(int dearnessLevel, bool isLove);
    // value plus value x bonus / 10000 rounded up; value itself for a bonus of 0.
    static int getDearnessBonusStatus(int value, int bonus);
};
