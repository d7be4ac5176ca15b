#pragma once
// The bonus-hours rule at a given instant, for the logic that judges several events at
// one moment: each reading of the clock could fall on another second.
#include <cstdint>

class MPlanEvent;

namespace planeventdetail {
bool bonusTimeAt(const MPlanEvent& event, std::int64_t now);
} // namespace planeventdetail
