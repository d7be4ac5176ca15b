#pragma once
// Searches of the evolution tables by columns other than their keys.
#include <cstdint>

#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MEvolutionSacrificeDao.h"
#include "Classes/zelklib/data/CollectionFilter.h"

class MCardEvolutionCustomDao {
public:
    using View = CollectionFilter<MCardEvolutionDao::const_iterator>;
    // The evolutions a card offers.
    static View selectByCardId(std::int64_t cardId);
    // The evolution that yields a card.
    static View selectByEvolutionedCardId(std::int64_t cardId);
    static View selectByCharacterType(std::int64_t cardId, CharacterType characterType);
};

class MEvolutionSacrificeCustomDao {
public:
    using View = CollectionFilter<MEvolutionSacrificeDao::const_iterator>;
    // The materials of one evolution, whatever their seq.
    static View selectEvolutionSacrifice(std::int64_t cardId, CharacterType characterType);
};
