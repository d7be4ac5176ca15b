/*
 * Searches the evolution and sacrifice tables with filters that test single columns or pairs of
 * them. The lambdas capture their arguments by value, so a returned view does not refer to the
 * caller's parameters.
 */
#include "Classes/pelmora/data/card/MCardEvolutionCustomDao.h"

MCardEvolutionCustomDao::View MCardEvolutionCustomDao::selectByCardId(std::int64_t cardId) {
    return collectionOf<MCardEvolutionDao>().filter(
        [cardId](const MCardEvolution& r) { return r.cardId == cardId; });
}

// Searches backwards, from the resulting card to the rows that lead to it.
MCardEvolutionCustomDao::View MCardEvolutionCustomDao::selectByEvolutionedCardId(std::int64_t cardId) {
    return collectionOf<MCardEvolutionDao>().filter(
        [cardId](const MCardEvolution& r) { return r.evoAfterCardId == cardId; });
}

// Both compared columns make up the whole key of MCardEvolutionDao, yet the result is still a view
// and not a single row.
MCardEvolutionCustomDao::View MCardEvolutionCustomDao::selectByCharacterType(std::int64_t cardId,
                                                                             CharacterType characterType) {
    return collectionOf<MCardEvolutionDao>().filter([cardId, characterType](const MCardEvolution& r) {
        return r.cardId == cardId && r.characterType == characterType;
    });
}

MEvolutionSacrificeCustomDao::View
MEvolutionSacrificeCustomDao::selectEvolutionSacrifice(std::int64_t cardId, CharacterType characterType) {
    return collectionOf<MEvolutionSacrificeDao>().filter(
        [cardId, characterType](const MEvolutionSacrifice& r) {
            return r.cardId == cardId && r.characterType == characterType;
        });
}
