#pragma once
// Links between cards and characters (one character is one prince on many cards).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Classes/pelmora/data/card/CardTypes.h"

class CharacterLogic {
public:
    CharacterLogic() = delete;
    // An evolution form and the card that has it.
    using EvolutionPattern = std::pair<CharacterType, std::int64_t>;

    // The character's main card id; 0 when the character is unknown.
    static std::int64_t getMainCardId(const std::string& characterId);
    // The character whose main card is the main card of the card's evolution family;
    // empty when no character has it.
    static std::string getCharacterId(std::int64_t cardId);
    // The prince's name without the words that name an evolution form.
    static std::string removeEvolutionTypeNameFromPrinceName(const std::string& name);
    // The forms the card can evolve into, ascending.
    static std::vector<CharacterType> getEvolutionTypeList(std::int64_t cardId);
    // Every form of the card's family with its card, by form (the base as form 0).
    static std::vector<EvolutionPattern> getEvolutionPatternList(std::int64_t cardId);
};
