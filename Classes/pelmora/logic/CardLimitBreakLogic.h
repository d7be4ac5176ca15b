#pragma once
// Limit-break and love rules of an owned prince card.
#include <cstdint>

class TUserCard;

class CardLimitBreakLogic {
public:
    CardLimitBreakLogic() = delete;
    // The card's limit-break count has reached its master card's maximum (a card that
    // cannot break its limit never has).
    static bool isMaxLimitBreak(const TUserCard& card);
    static bool isMaxLimitBreak(std::int64_t userCardId);
    // A love story of the card has been read.
    static bool isLove(const TUserCard& card);
    static bool isLove(std::int64_t userCardId);
    // Feeding the material to the base gives it limit breaks.
    static bool isLimitBreakMaterial(const TUserCard& base, const TUserCard& material);
};
