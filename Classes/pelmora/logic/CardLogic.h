#pragma once
// Questions about one owned card: party membership, profile prince, prince card.
#include <cstdint>
#include <vector>

class TUserCard;
class TUserDeck;
class TUserDeckCard;

class CardLogic {
public:
    CardLogic() = delete;
    // Some slot of the list holds the card.
    static bool isBattleMember(std::int64_t userCardId, const std::vector<TUserDeckCard>& slots);
    static bool isBattleMember(const TUserCard& card, const std::vector<TUserDeckCard>& slots);
    static bool isBattleMember(std::int64_t userCardId, const TUserDeck& deck);
    static bool isBattleMember(const TUserCard& card, const TUserDeck& deck);
    // Any of the player's decks holds the card.
    static bool isBattleMember(std::int64_t userCardId);
    static bool isBattleMember(const TUserCard& card);
    // The card is the one the player's profile shows.
    static bool isProfilePrince(std::int64_t userCardId);
    static bool isProfilePrince(const TUserCard& card);
    // A card that can join a deck (master deck assign type 1), not a counted material.
    static bool isPrinceCardByCardId(std::int64_t cardId);
    static bool isPrinceCard(const TUserCard& card);
    static bool isPrinceCard(std::int64_t userCardId);
    // A prince's cap is the copy's own (raised by its breaks); other cards use the master's.
    static int getMaxCardLevel(const TUserCard& card);
    // The master cap raised by that many breaks; 0 for an unknown card.
    static int calcMaxLevelWithLimitBreakCount(std::int64_t cardId, int limitBreakCount);
    // A status of a card at a level, growing evenly from base (level 1) to max (maxLevel):
    // base + (level - 1) × ((max - base) / (maxLevel - 1)), the whole growth at maxLevel ≤ 1
    // none. Master columns may be anything an int holds: taken in 64 bits, kept in an int.
    static int statAtLevel(int base, int max, int maxLevel, int level);
    // The card can evolve and stands at its master cap.
    static bool isCardLevelPossibleForEvo(const TUserCard& card);
    static bool isCardLevelPossibleForEvo(std::int64_t userCardId);
    // An evolved card at the level its last non-secret story asks for.
    static bool isCardLevelPossibleForLastStory(const TUserCard& card);
    static bool isCardLevelPossibleForLastStory(std::int64_t userCardId);
};
