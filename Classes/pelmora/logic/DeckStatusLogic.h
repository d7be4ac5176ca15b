#pragma once
// Deck costs, totals and slot lookups.
#include <cstdint>
#include <map>
#include <vector>

class ConfigSupporter;
class TUserCard;
class TUserDeck;
class TUserDeckCard;
class TUserDeckMemoryPiece;

// A deck's summed status; attack is kept per attribute of the princes.
struct DeckTotalStatus {
    int cost = 0;
    int hp = 0;
    int recovery = 0;
    std::map<int, int> attackByAttr;
};

// What event skills add inside one quest group.
struct TotalStatusEffect {
    int hp = 0;
    int attack = 0;
    int recovery = 0;
};

class DeckStatusLogic {
public:
    DeckStatusLogic() = delete;
    // Cost of every prince and every memory piece of the deck.
    static int calcDeckCost(const TUserDeck& deck);
    // The user card id in that slot, 0 when none.
    static std::int64_t getUserCardIdBySlotNo(const std::vector<TUserDeckCard>& cards, int slotNo);
    // Lookups answer from the first match, 0 when none.
    static int getSlotNoByUserCardId(const std::vector<TUserDeckCard>& cards, std::int64_t userCardId);
    static std::int64_t getUserMemoryPieceIdBySlotNo(const std::vector<TUserDeckMemoryPiece>& pieces,
                                                     int slotNo);
    static int getSlotNoByUserMemoryPieceId(const std::vector<TUserDeckMemoryPiece>& pieces,
                                            std::int64_t userMemoryPieceId);
    static std::int64_t getLeaderUserCardId(const TUserDeck& deck);
    // User card id to the memory piece beside it (0: none); boosted by dearness and relation.
    static DeckTotalStatus calcTotalStatus(const std::map<std::int64_t, std::int64_t>& cardToPiece);
    static DeckTotalStatus calcTotalStatus(const TUserDeck& deck);
    // The supporter adds its status, never its cost.
    static DeckTotalStatus calcTotalStatus(const TUserDeck& deck, const ConfigSupporter& supporter);
    // Status-up effects of the card's hidden skills in the quest group.
    static TotalStatusEffect calcTotalStatusEffect(const TUserCard& card, std::int64_t questGroupId);
};
