#pragma once
// The challenge's copy of the score mode's stage select (SCENE_SCORE_MODE_SELECT_ULTIMATE): the same stages,
// its own scene in every way back, the quest's area group kept, the orb recovery always offered.
#include "Classes/pelmora/Scene/scoremode/ScoreModeSelectLayer.h"

class ScoreModeSelectLayer_Ultimate : public ScoreModeSelectLayer {
public:
    static constexpr const char* kLayout = "ccbi/cn/ScoreModeSelectLayer_Ultimate";
    static ScoreModeSelectLayer_Ultimate* create();
    ScoreModeSelectLayer_Ultimate();
    const char* getTypeName() const override { return "ScoreModeSelectLayer_Ultimate"; }
};
