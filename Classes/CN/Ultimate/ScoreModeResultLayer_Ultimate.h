#pragma once
// The result of a daily-theme challenge play (SCENE_SCORE_MODE_RESULT_ULTIAMTE): the score, gold, item and
// title points, the day's best-three total and the new-best mark; both buttons go back to the challenge's
// top. Shares the score-mode result's buttons and back key.
#include "Classes/pelmora/Scene/scoremode/ScoreModeResultLayer.h"

class ScoreModeResultLayer_Ultimate : public ScoreModeResultLayer {
public:
    static constexpr const char* kLayout = "ccbi/cn/ScoreModeResultLayer_Ultimate";
    static ScoreModeResultLayer_Ultimate* create();
    const char* getTypeName() const override { return "ScoreModeResultLayer_Ultimate"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void eventConnectionEnd(std::string, engine::Ref*) override {}
    void btnEvent(engine::Ref* sender, unsigned int event) override;
    int sceneAfterDroppedChange() const override { return SCENE_SCORE_MODE_ULTIMATE_MAIN; }
};
