#pragma once
// Whether a card or memory piece is lent out as one of the player's supporters.
#include <cstdint>

class CardSupporterLogic {
public:
    CardSupporterLogic() = delete;
    static bool isCurrentSupporterCard(std::int64_t userCardId);
    static bool isCurrentSupporterMemoryPiece(std::int64_t userMemoryPieceId);
};
