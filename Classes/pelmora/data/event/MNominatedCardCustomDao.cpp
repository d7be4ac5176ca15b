#include "Classes/pelmora/data/event/MNominatedCardCustomDao.h"

// Filters all nominations; the id is captured by value because the view is lazy.
MNominatedCardCustomDao::View MNominatedCardCustomDao::selectByAwardEventId(int awardEventId) {
    return collectionOf<MNominatedCardDao>().filter(
        [awardEventId](const MNominatedCard& r) { return r.awardEventId == awardEventId; });
}
