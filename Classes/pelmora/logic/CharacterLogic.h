#pragma once
// Links between cards and characters (one character is one prince on many cards).
#include <cstdint>
#include <string>

class CharacterLogic {
public:
    CharacterLogic() = delete;
    // The character whose main card is the main card of the card's evolution family;
    // empty when no character has it.
    static std::string getCharacterId(std::int64_t cardId);
};
