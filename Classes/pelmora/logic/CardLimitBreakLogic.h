#pragma once
// Limit-break rules of an owned prince card.
class TUserCard;

class CardLimitBreakLogic {
public:
    CardLimitBreakLogic() = delete;
    // The card's limit-break count has reached its master card's maximum (a card that
    // cannot break its limit never has).
    static bool isMaxLimitBreak(const TUserCard& card);
};
