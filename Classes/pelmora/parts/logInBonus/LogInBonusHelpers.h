#pragma once
// What the login bonus parts share beside their base: the front event of a part's copy of
// the day's data, the event's background, and the blinking prince pictures.
#include <cstdint>

#include "Classes/pelmora/data/LogInBonusInfo.h"

class EmotionalPrince;
class PartsBase;

namespace engine {
class Node;
}

namespace loginbonus {

// The front event of the data; an empty entry when there is none.
const EventLoginBonusData& currentEvent(const LogInBonusInfo& info);
// The event's background picture and its effect layout in place of the ones the part shows.
void showEventBackground(PartsBase& part, const EventLoginBonusData& e);
// The blinking picture of the card with the face; null when it cannot be made. One whose
// images are missing is still handed out: a bonus goes on without them.
EmotionalPrince* createPrince(std::int64_t cardId, int face, int situation);
// The same picture anchored at its face centre and added to the holder at the scale;
// null, and nothing added, without a holder.
EmotionalPrince* addPrince(engine::Node* holder, std::int64_t cardId, int face, int situation, float scale);

} // namespace loginbonus
