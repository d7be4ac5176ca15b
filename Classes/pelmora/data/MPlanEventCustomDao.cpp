/*
 * Answers event queries with lazy filters over the event DAO's collection.
 */
#include "Classes/pelmora/data/MPlanEventCustomDao.h"

MPlanEventCustomDao::View MPlanEventCustomDao::selectByPlanEventType(PlanEventType planEventType) {
    // Captured by value below, since the view tests rows after this call has returned and a
    // reference would dangle.
    const int type = static_cast<int>(planEventType);
    return collectionOf<MPlanEventDao>().filter(
        [type](const MPlanEvent& r) { return r.planEventType == type; });
}

MPlanEventCustomDao::View MPlanEventCustomDao::selectByEscortCompAreaId(int escortCompAreaId) {
    // An argument of 0 selects the events whose area is still at its default.
    return collectionOf<MPlanEventDao>().filter(
        [escortCompAreaId](const MPlanEvent& r) { return r.escortCompAreaId == escortCompAreaId; });
}
