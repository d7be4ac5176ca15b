#pragma once
// The rule of weekly open conditions: which shift group a player is in today, and whether a
// weekly window of a quest group admits a moment. The screens and the quest rules share it.
#include <cstdint>

namespace questshift {

// ((account mod n) + (day mod n)) mod n + 1, n the configured split count and days turning
// at the configured zone; a split count of 0 leaves every value unreduced.
int shiftGroupSeq(std::int64_t accountId, std::int64_t now);
// The player's shift group now.
int shiftGroupSeq();

// True when a week condition row of the group admits now for the shift group (its weekday
// flag set, now within its window of today, both ends included), or the group has none.
// Defined in QuestOpenConditionCheckLogic.cpp, beside the other readers of the week rows.
bool weekWindowAdmits(int shiftGroupSeq, std::int64_t questGroupId, std::int64_t now);

} // namespace questshift
