/*
 * Finds the plan-event rows that the event-top frames show, the second one by a scan over the
 * table.
 */
#include "Classes/pelmora/parts/event/eventFrame/EventFrameHalves.h"

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/data/MPlanEventDao.h"

namespace eventframe {

const MPlanEvent& currentEvent() {
    return MPlanEventDao::selectById(ConfigEvent::getInstance()->getEventId());
}

const MPlanEvent& siblingOf(const MPlanEvent& event) {
    auto [it, end] = MPlanEventDao::selectAll();
    // Unsplit events all carry base 0 and would match each other, so rule them out before calling,
    // as dispPoints does.
    for (; it != end; ++it)
        if (it->second.basePlanEventId == event.basePlanEventId &&
            it->second.planEventId != event.planEventId)
            return it->second;
    return MPlanEventDao::NullObject;
}

} // namespace eventframe
