/*
 * Finds the alternative versions of one main card by filtering the table on mainCardId.
 */
#include "Classes/pelmora/data/card/MAlternativeCardCustomDao.h"

MAlternativeCardCustomDao::View MAlternativeCardCustomDao::selectByMainCardId(std::int64_t mainCardId) {
    return collectionOf<MAlternativeCardDao>().filter(
        [mainCardId](const MAlternativeCard& r) { return r.mainCardId == mainCardId; });
}
