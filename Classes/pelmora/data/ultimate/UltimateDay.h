#pragma once
// The daily-theme score challenge's day: the start request and the challenge's screens
// both pick today's theme by it.
#include <cstdint>

namespace ultimateday {
// 0 Sunday .. 6 Saturday of the synchronised local time; before the season's
// receivePresentTime hour the challenge's day is still the previous one.
int today();
// The rule at a given moment and day-start hour.
int dayIndexAt(std::int64_t unixTime, int dayStartHour);
} // namespace ultimateday
