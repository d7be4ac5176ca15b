#pragma once
// The level a prince or a memory piece reaches on its level-up curve with the experience it has.
#include <cstdint>
#include <functional>

namespace levelupcurve {

// From `level` up to `maxLevel`, one level at a time while the next level's total experience is
// within `available`. A level without a row on its curve reads as the null row, 0 experience.
// curveOf gives the curve (levelUpId) of a level.
int climb(int level, int maxLevel, std::int64_t available, const std::function<int(int level)>& curveOf);

} // namespace levelupcurve
