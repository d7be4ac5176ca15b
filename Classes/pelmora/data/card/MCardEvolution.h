/*
 * Links a source card and a character type, which together form the key, to the resulting card.
 */
#pragma once
// One evolution of a card into a form.

#include <cstdint>
#include <string>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/zelklib/data/RecordSchema.h"

class MCardEvolution {
public:
    std::int64_t cardId = 0;
    CharacterType characterType = CharacterType::None;
    // Not part of the key, so finding a row by its result takes a filter.
    std::int64_t evoAfterCardId = 0;
    int evolutionNeedGold = 0;
    std::int64_t limitedStoryId = 0;
    std::string limitedStoryText;

    PELMORA_GAME_RECORD(MCardEvolution)
};
