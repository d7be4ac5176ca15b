#pragma once
// The result of a daily-theme challenge play (SCENE_SCORE_MODE_RESULT_ULTIAMTE): the score, gold, item and
// title points, the day's best-three total and the new-best mark; both buttons go back to the challenge's
// top. Its back key is the score-mode result's.
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class ScoreModeResultLayer_Ultimate : public PelmoraCoreLayer, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/cn/ScoreModeResultLayer_Ultimate";
    static ScoreModeResultLayer_Ultimate* create();
    const char* getTypeName() const override { return "ScoreModeResultLayer_Ultimate"; }

    ~ScoreModeResultLayer_Ultimate() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void buildViews() override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    virtual void invokeButtonEvent(const char* name);
    virtual void btnEvent(engine::Ref* sender, unsigned int event);

    // The result only leads on: the drop popup's button leads to the challenge's top (home
    // when the top is what failed).
    int sceneAfterDroppedChange() const override { return SCENE_SCORE_MODE_ULTIMATE_MAIN; }
};
