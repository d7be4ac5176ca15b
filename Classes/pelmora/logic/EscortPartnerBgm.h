#pragma once
// The music of an escort event's partner prince, shared by the screens of the event's key
// quest (the key-quest list, the party screen).
#include <cstdint>

class MPlanEvent;

namespace escortbgm {
// The first escort event in key order whose period holds now (both ends inclusive); null
// when none runs.
const MPlanEvent* runningEscortEvent(std::int64_t now);
// Plays, looped, the event-top music of the partner's event card (the common music when that cue has
// no sound data). False, with nothing played, when there is no card or it names no music:
// the screen then plays its own.
bool playPartnerBgm(std::int64_t eventCardId);
} // namespace escortbgm
