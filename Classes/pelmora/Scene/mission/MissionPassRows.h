#pragma once
// What the mission pass screen reckons from its reply and the season table: the rows of the
// two tracks and the end of a season.
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigMissionPass.h"

namespace missionpassrows {

inline constexpr int kFirstSeasonYear = 1970;
inline constexpr int kLastSeasonYear = 9999;

// The rows of the two tracks, by needed points; none when the tracks differ in length.
// lastReceivableRow becomes the last row with a receivable reward on either track.
std::vector<MissionPassCellData> buildRows(const ConfigMissionPass& pass, int& lastReceivableRow);
// The end of a season starting in that month: the first of the next month at the day's
// boundary less a minute, as "year-month-01 hours:minutes".
// Empty for a year outside kFirstSeasonYear..kLastSeasonYear or a month outside 1-12.
std::string seasonEndText(int year, int month, int boundaryMinutes);

} // namespace missionpassrows
