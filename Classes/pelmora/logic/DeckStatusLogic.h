#pragma once
// Deck totals (the ones read so far).
#include <cstdint>
#include <vector>

class TUserDeck;
class TUserDeckCard;

class DeckStatusLogic {
public:
    DeckStatusLogic() = delete;
    // Cost of every prince and every memory piece of the deck.
    static int calcDeckCost(const TUserDeck& deck);
    // The user card id in that slot, 0 when none.
    static std::int64_t getUserCardIdBySlotNo(const std::vector<TUserDeckCard>& cards, int slotNo);
};
