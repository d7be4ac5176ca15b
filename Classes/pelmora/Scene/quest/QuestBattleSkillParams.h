#pragma once

#include <cstdint>
#include <vector>

#include "Classes/pelmora/logic/SkillData.h"
#include "Classes/zelklib/utils/Saturate.h"

// The first of a skill's master parameters, shared by the board's and the effects' skill steps.
namespace questskillparams {

inline std::int64_t first(const std::vector<std::int64_t>& list) {
    return list.empty() ? 0 : list.front();
}

// The master's 64-bit parameters clamped into int: cut to their low 32 bits, one above the
// range would read as 0 (a count of 0 means no limit) or as a negative number.
inline int firstApply(const SkillEffectData& d) {
    return saturate::clamp<int>(first(d.effectApplyParams));
}

} // namespace questskillparams
