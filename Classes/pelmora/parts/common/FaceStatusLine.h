#pragma once
// The one-line status (caption and value) and the count line shared by the small
// prince and memory-piece icons.
#include <string>

class PartsBaseObj;

namespace facestatus {

inline constexpr const char* kTimes = "\xC3\x97%d"; // "×%d"

// Shows the status line. A normal face shows the caption and its value (green when
// `atMaximum`); a material face shows "--" (or `noCountText`) for a count of -1 with
// the caption kept, else an empty caption and the count as "×%d".
void fill(PartsBaseObj& part, bool material, int count, const std::string& caption, const std::string& value,
          bool atMaximum, const std::string& noCountText = "--");
// The count line of material held in blocks, capped at the configured block size.
void fillItemAmount(PartsBaseObj& part, int amount);
// Centres caption and value as one line on centreX, shrinking a wide line.
void reposition(PartsBaseObj& part, float centreX);

std::string format(const char* pattern, int value);

} // namespace facestatus
