#pragma once
// Rules of the reader's line presentation that read the story tables.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/data/MStoryText.h"

namespace engine {
class FiniteTimeAction;
}

// What an effect-delay row delays: the face change of the left, centre or right character
// slot, or the line's sound effect.
enum DelayEffectType : int {
    DELAY_EFFECT_FACE_LEFT = 0,
    DELAY_EFFECT_FACE_CENTER = 1,
    DELAY_EFFECT_FACE_RIGHT = 2,
    DELAY_EFFECT_SE = 3,
};

class ScenarioLogic {
public:
    // A wait of the line's delay of that type, then onStart; null when the line has none.
    static engine::FiniteTimeAction* findEffectDelayAction(const MStoryText& line, DelayEffectType type,
                                                           std::function<void()> onStart);
    // The pieces of the text cut at the delimiter, each as a decimal number (0 where it is
    // none); no piece after a trailing delimiter, none at all for an empty text.
    static std::vector<std::int64_t> split(char delimiter, const std::string& text);
};
