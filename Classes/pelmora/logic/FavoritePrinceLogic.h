#pragma once
// The prince that stands for the player, and the player's favourite princes.
#include <cstdint>
#include <utility>
#include <vector>

class TAccount;
class TUserDeckCard;
class TUserFavoritePrinceCard;

class FavoritePrinceLogic {
public:
    FavoritePrinceLogic() = delete;
    // The profile prince when one is chosen, else the leader.
    static std::int64_t getDispCardId(const TAccount& account);
    static std::int64_t getDispCardId();
    static std::int64_t getDispUserCardId(const TAccount& account);
    static std::int64_t getDispUserCardId();
    // The card whose small figure stands for the account: its style, or for an undressed
    // twinkle form the predecessor of its larger balance point.
    static std::int64_t getDispCardIdForChibi(const TAccount& account);
    // One (main card id, card id to display) pair per favourite prince, in list order.
    static std::vector<std::pair<std::int64_t, std::int64_t>> getMainCardIdAndDispCardIdList();
    // The card is among the player's favourite princes (the first set only).
    static bool isFavoritePrince(std::int64_t userCardId);
    static TUserFavoritePrinceCard convertDeckCardToFavoriteCard(const TUserDeckCard& deckCard);
};
