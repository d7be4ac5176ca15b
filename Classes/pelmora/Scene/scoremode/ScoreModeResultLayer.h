#pragma once
// The result of a score-mode play (SCENE_SCORE_MODE_RESULT): score, bonus, added score, the high scores,
// gold, the item and title points from the finish reply; decides what follows: rank-up,
// title-up, the top, or by retry the stage select.
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

namespace testsupport {
struct TestAccess;
}

class ScoreModeResultLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/scene/scoremode/ScoreModeResultLayer";
    static ScoreModeResultLayer* create();
    const char* getTypeName() const override { return "ScoreModeResultLayer"; }

    virtual void invokeButtonEvent(const char* name);
    virtual void btnEvent(engine::Ref* sender, unsigned int event);

    void buildViews() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void keyBackClicked(engine::Event* event) override;
    // The result only leads on: when its next screen cannot be built, the mode's top.
    int sceneAfterDroppedChange() const override { return SCENE_SCORE_MODE_TOP; }
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void dispData();

private:
    friend struct testsupport::TestAccess;
    // The scene "btn_close" leads to; with title rewards the account's title is updated first.
    static int closeTarget(bool overtook, bool titleRewards);
};
