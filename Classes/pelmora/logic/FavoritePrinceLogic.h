#pragma once
// The player's favourite princes.
#include <cstdint>
#include <utility>
#include <vector>

class FavoritePrinceLogic {
public:
    FavoritePrinceLogic() = delete;
    // One (main card id, card id to display) pair per favourite prince, in table order;
    // the displayed id follows the prince's current form and style.
    static std::vector<std::pair<std::int64_t, std::int64_t>> getMainCardIdAndDispCardIdList();
    // The card is among the player's favourite princes.
    static bool isFavoritePrince(std::int64_t userCardId);
};
