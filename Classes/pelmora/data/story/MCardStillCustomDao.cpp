#include "Classes/pelmora/data/story/MCardStillCustomDao.h"

MCardStillCustomDao::View MCardStillCustomDao::selectByCardId(std::int64_t cardId) {
    return collectionOf<MCardStillDao>().filter([cardId](const MCardStill& r) { return r.cardId == cardId; });
}

MCardStillCustomDao::View MCardStillCustomDao::selectByStillId(int stillId) {
    return collectionOf<MCardStillDao>().filter(
        [stillId](const MCardStill& r) { return r.stillId == stillId; });
}
