#pragma once
// The hideout rules over the player's princes and clothes.
#include <cstdint>
#include <string>

class HideoutWork {
public:
    // The clothes the player chose for the prince in the hideout; 0 without a record.
    static std::int64_t getTargetCharacterClothesId(const std::string& characterId);
};
