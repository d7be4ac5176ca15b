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
};
