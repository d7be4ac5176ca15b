#pragma once
// The step-by-step guide tables of the two tutorial battles.
#include <array>

#include "engine/math/Geometry.h"

namespace tutorial {

struct GuideRow {
    bool windowVisible;
    bool arrowVisible;
    int arrowRotation; // degrees
    bool tapAdvances;
    bool skipHidden;
    int message;                            // guide message index; the overlay shows message + 1
    int targets;                            // pieces to trace, 0 to 10
    std::array<engine::Vec2, 10> positions; // board positions in tracing order; (0, 0) beyond targets
};

extern const std::array<GuideRow, 26> kTutorialQuestBattleGuide;       // TutorialQuestBattle
extern const std::array<GuideRow, 28> kTutorialSecondQuestBattleGuide; // TutorialSecondQuestBattle

} // namespace tutorial
