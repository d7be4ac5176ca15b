/*
 * Filters the link table by actor or by card.
 */
#include "Classes/pelmora/data/MCvInsideCustomDao.h"

MCvInsideCustomDao::View MCvInsideCustomDao::selectByCvId(int cvId) {
    // The id is captured by value, so the predicate stays valid after this call returns.
    return collectionOf<MCvInsideDao>().filter([cvId](const MCvInside& r) { return r.cvId == cvId; });
}

MCvInsideCustomDao::View MCvInsideCustomDao::selectByCardId(std::int64_t cardId) {
    return collectionOf<MCvInsideDao>().filter([cardId](const MCvInside& r) { return r.cardId == cardId; });
}
