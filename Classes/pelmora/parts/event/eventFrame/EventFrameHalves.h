#pragma once
// The halves of a split event as the event-top frames show them.
#include "Classes/pelmora/data/MPlanEvent.h"

namespace eventframe {

// The plan-event row of the current event.
const MPlanEvent& currentEvent();
// The other half: the first row in key order sharing the base with another id.
const MPlanEvent& siblingOf(const MPlanEvent& event);

} // namespace eventframe
