#pragma once
// Limit-break and love rules of an owned prince card.
#include <cstdint>

class TUserCard;

class CardLimitBreakLogic {
public:
    CardLimitBreakLogic() = delete;
    // The copy is fully grown: an evolved form at its master card's maximum breaks and at
    // its own level cap (a card that no evolution yields never is).
    static bool isMaxLimitBreak(const TUserCard& card);
    static bool isMaxLimitBreak(std::int64_t userCardId);
    // A love story of the card has been read.
    static bool isLove(const TUserCard& card);
    static bool isLove(std::int64_t userCardId);
    // Feeding the material to the base gives it limit breaks.
    static bool isLimitBreakMaterial(const TUserCard& base, const TUserCard& material);
    // The most breaks among the player's copies of the card.
    static int getCurrentMaxLimitBreak(std::int64_t cardId);
    // 0 no story of the sub type, 1 locked, 2 open and unread, 3 read.
    static int getSecretStoryStatus(const TUserCard& card, int subType);
};

// Whether the player has met a prince.
class CardMeetLogic {
public:
    CardMeetLogic() = delete;
    // 0 met (in the card book, or an owned style), 1 not met, 2 not met and an evolved form.
    static int getMeetStatus(std::int64_t cardId);
};
