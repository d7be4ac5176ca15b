#include "Classes/pelmora/data/event/MPuzzleEventStillCustomDao.h"

// Filters all stills by event; the captured copy of the id outlives this call.
MPuzzleEventStillCustomDao::View MPuzzleEventStillCustomDao::selectByPlanEventId(std::int64_t planEventId) {
    return collectionOf<MPuzzleEventStillDao>().filter(
        [planEventId](const MPuzzleEventStill& r) { return r.planEventId == planEventId; });
}
