#pragma once
// Deck costs, totals and slot lookups.
#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>
#include <vector>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/logic/ConfigSortPrince.h"

class ConfigSupporter;
class TUserCard;
class TUserDeck;
class TUserDeckCard;
class TUserDeckMemoryPiece;
class TUserMemoryPiece;
enum class CardAttr : int;

// A deck's summed status; attack is kept per attribute of the princes.
struct DeckTotalStatus {
    int totalCost = 0;
    int totalHp = 0;
    int totalRecovery = 0;
    std::map<CardAttr, int> attrAttack; // an attribute no member has is absent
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
    virtual ~DeckStatusLogic() = default;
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
    // The piece's special skill and its released extra skill.
    static TotalStatusEffect calcTotalStatusEffect(const TUserMemoryPiece& piece, std::int64_t questGroupId);
    // The effects of every prince and his piece, by the prince's attribute; cost stays 0.
    static DeckTotalStatus calcTotalStatusEffect(const TUserDeck& deck, std::int64_t questGroupId);
    static DeckTotalStatus calcTotalStatusEffect(const TUserDeck& deck, const ConfigSupporter& supporter,
                                                 std::int64_t questGroupId);

    using AutoEditType = ConfigSortPrince::AutoEditType;
    using EditTarget = ConfigSortPrince::EditTarget;
    // True when the first goes first.
    using PrioritySort = std::function<bool(const TUserCard&, const TUserCard&, AutoEditType)>;
    using PrinceSort = std::function<bool(const TUserCard&, const TUserCard&)>;
    using MemoryPieceSort = std::function<bool(const TUserMemoryPiece&, const TUserMemoryPiece&)>;
    // By the favoured status with dearness, then skill level, card number and card id.
    static PrioritySort getPrioritySort();
    // Copies of one master card: level, skill level, then the older copy.
    static PrinceSort getPrinceSort();
    // By the favoured status with the prince's relation; the map must outlive the function.
    static MemoryPieceSort
    getMemoryPieceSortFunc(const std::unordered_map<std::int64_t, int>& relationByPiece, AutoEditType type);

    // A proposed deck built from the stored one; nothing is stored. The flag has no effect.
    static TUserDeck getAutoSelectDeck(int deckNo, EditTarget target, AutoEditType type, CardAttr attr,
                                       bool flag);
    // Owned deckable cards out of the warehouses, best first (the chosen attribute before others).
    static std::vector<TUserCard> getSortedUserDeckList(AutoEditType type, CardAttr attr);
    // The best leader among the first affordable princes; the empty card when none is affordable.
    static TUserCard selectLeader(const std::vector<TUserCard>& cards, int costLimit, AutoEditType type,
                                  CardAttr attr);
    static void editDeckPrince(TUserDeck& deck, AutoEditType type, CardAttr attr);
    static void editDeckMemoryPiece(TUserDeck& deck, AutoEditType type);

private:
    // The supporter's part of the sums above, from the supporter's card, bond bonus and
    // piece; the overloads that take the supporter are built with the supporter requests.
    static DeckTotalStatus calcTotalStatusWithSupport(const TUserDeck& deck, const TUserCard& card,
                                                      std::int64_t dearnessBonus,
                                                      const TUserMemoryPiece& piece);
    static DeckTotalStatus calcTotalStatusEffectWithSupport(const TUserDeck& deck, const TUserCard& card,
                                                            const TUserMemoryPiece& piece,
                                                            std::int64_t questGroupId);
};
