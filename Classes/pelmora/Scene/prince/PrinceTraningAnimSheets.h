#pragma once
// What each sheet of the training result scene shows: the trained prince, the numbers after
// training, the stars, the skills, the experience still needed, the next story and the voice.
// Values are set once as text; the sheet's own timeline animates them.
#include <cstdint>
#include <string>

#include "engine/base/Value.h"

class PartsBase;

namespace princetrainingsheet {

enum class Kind { TrainingResult, LoveLimitBreak, LoveLimitBreakResult, SkillLevelUp };

// The kind of the sheet read from `layout` (one of the result scene's animation files).
Kind kindOf(const std::string& layout);

// The sheet filled from the reply's card object. False when it has nothing to show (a
// skill sheet without a raised skill): the scene skips it.
bool fill(PartsBase& sheet, Kind kind, const engine::ValueMap& cardMap);

// The experience still needed for the next level, comma-grouped, or "--" at the top.
std::string expToNextLevel(std::int64_t cardId, int cardLevel, int maxCardLevel, int afterLevel,
                           std::int64_t afterExp);

} // namespace princetrainingsheet
