#pragma once
// The evolution form of a card, from the evolution table.
#include <cstdint>

#include "Classes/pelmora/data/card/CardTypes.h"

class CharacterTypeUtil {
public:
    CharacterTypeUtil() = delete;
    // The form the evolution that yields the card gives it; None for a card that no
    // evolution yields.
    static CharacterType getType(std::int64_t cardId);
};
