#pragma once
// The range test of range-limited skill corrections, shared by the battle state and the
// battle's units.

// How a range-limited correction compares: 0 always, 1 at or above, 2 at or below the
// threshold; any other value never holds.
using SkillRangeType = int;

namespace QuestBattleCalculator {
namespace Utility {
bool isValidByRange(int value, SkillRangeType rangeType, int threshold);
} // namespace Utility
} // namespace QuestBattleCalculator
