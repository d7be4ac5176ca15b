#pragma once
// The featured prince of an event list screen and its lines, one per event voice display type
// (0 to 13) for the event's phase: the reward lists and the ranking list read them alike.
#include <string>
#include <vector>

#include "Classes/pelmora/data/event/EventTypes.h"

class MEventCard;

namespace eventprince {

// The event's first card of the type in id order, or null.
const MEventCard* featured(EventCardType type);
// Empty without a card; else 14 lines, empty where the card has none.
std::vector<std::string> lines(const MEventCard* card);

} // namespace eventprince
