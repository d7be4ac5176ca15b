#pragma once
// Whether the player has cleared a quest that changes an area's look or music: the rule the
// quest list and the party screen share.
#include <cstdint>
#include <optional>

#include "Classes/pelmora/data/quest/MAreaGroupEffect.h"

namespace triggerquest {
// The player's status row of the quest exists and its play status is 2 (cleared).
bool isCleared(std::int64_t questId);
// The same for the given account.
bool isCleared(std::int64_t account, std::int64_t questId);
// The first of the area group's effects in force at time, of the given range, whose trigger
// quest the account has cleared.
std::optional<MAreaGroupEffect> firstClearedAreaGroupEffect(std::int64_t account, std::int64_t areaGroupId,
                                                            int range, std::int64_t time);
} // namespace triggerquest
