#pragma once
// The per-slot fields of a script line, shared by the reader's stage files.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>

#include "Classes/pelmora/data/MStoryText.h"

namespace scenario_slots {

inline bool isIn(std::initializer_list<int> values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Fade-in/out groups of the character effects; group A also hides the slot.
inline bool isFadeGroupA(int effect) {
    return isIn({30, 31, 34, 35}, effect);
}
inline bool isFadeGroupB(int effect) {
    return isIn({32, 33, 36, 37}, effect);
}

struct SlotOfLine {
    const std::string& imageId;
    int faceId;
    const std::array<int, 10>& effects;
};

inline SlotOfLine slotOf(const MStoryText& line, int slot) {
    if (slot == 0) return {line.leftCharaImageId, line.leftCharaFaceId, line.leftCharaEffectId};
    if (slot == 1) return {line.centerCharaImageId, line.centerCharaFaceId, line.centerCharaEffectId};
    return {line.rightCharaImageId, line.rightCharaFaceId, line.rightCharaEffectId};
}

} // namespace scenario_slots
