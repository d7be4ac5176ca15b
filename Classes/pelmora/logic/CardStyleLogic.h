#pragma once
// Which card id a player's card shows, and the kind of a card id.
#include <cstdint>

class TUserCard;

class CardStyleLogic {
public:
    // The style the card is dressed in, else its own card id.
    static std::int64_t getDispCardId(const TUserCard& card);
    // 0 below 10000, 1 from 10000, 2 from 20000, 3 from 30000 on.
    static int getStyleType(std::int64_t cardId);
};
