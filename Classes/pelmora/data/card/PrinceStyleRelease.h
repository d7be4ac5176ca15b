#pragma once
// The player parts with a stored card: the outfit it wears stays the player's, worn by
// nobody. Every road that deletes a card row shares it.
#include <cstdint>

namespace princestyle {

// The card's outfit row gets status 2 and no owner. Call before the card's row is deleted.
void releaseStyleOf(std::int64_t userCardId);

} // namespace princestyle
