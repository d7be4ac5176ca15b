#pragma once
// Whether the player has cleared a quest that changes an area's look or music: the rule the
// quest list and the party screen share.
#include <cstdint>

namespace triggerquest {
// The player's status row of the quest exists and its play status is 2 (cleared).
bool isCleared(std::int64_t questId);
} // namespace triggerquest
