/*
 * Answers event card queries by filtering the Dao's whole collection.
 */
#include "Classes/pelmora/data/event/MEventCardCustomDao.h"

MEventCardCustomDao::View MEventCardCustomDao::selectByPlanEventId(std::int64_t planEventId) {
    // The id is captured by value because the lazy view runs the test after this call has
    // returned.
    return collectionOf<MEventCardDao>().filter(
        [planEventId](const MEventCard& r) { return r.planEventId == planEventId; });
}

MEventCardCustomDao::View MEventCardCustomDao::selectByEventCardType(std::int64_t planEventId,
                                                                     EventCardType eventCardType) {
    // Narrows the view of the event, so both tests must pass.
    return selectByPlanEventId(planEventId).filter([eventCardType](const MEventCard& r) {
        return r.eventCardType == eventCardType;
    });
}
