#pragma once
// The training result scene (72): one to three result animations in a row, each skippable
// by a tap once it has run a second; after the last one a tap goes back to the training
// screen (or first offers the story the training opened).
#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/zelklib/scene/SceneBuildInfo.h"
#include "engine/base/Value.h"

namespace testsupport {
struct TestAccess;
}

class PrinceTraningAnimLayerParameter : public SceneParameter {
public:
    int successType = 0; // 0 success, 1 great, 2 super; others shown as 0
    engine::ValueMap cardMap;
    bool isSkillLevelUp = false;
    bool isLimitBreak = false;
    bool hasNewStory = false;
};

class PrinceTraningAnimLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/scene/prince/PrinceTraningAnimLayer";
    static constexpr int kAnimTag = 100;

    static PrinceTraningAnimLayer* create();
    PrinceTraningAnimLayer() = default;
    ~PrinceTraningAnimLayer() override;
    const char* getTypeName() const override { return "PrinceTraningAnimLayer"; }

    void setSceneParameter(PrinceTraningAnimLayerParameter* parameter) { _parameter = parameter; }
    void onEnter() override;
    void onExit() override;
    void buildViews() override {}
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void startPreloadResource() override;
    bool isFinishedPreloadResource() override;
    void btnEvent(engine::Ref* sender, unsigned int event);

    void runAnimation();
    void endAnimation();
    void removeAnimation();
    void showPrinceNewStoryPopup();

    bool isAnimating() const { return _isAnimating; }

private:
    friend struct testsupport::TestAccess;
    bool inputBlocked() const;
    void leave();
    void showNewStoryQuestion();

    PrinceTraningAnimLayerParameter* _parameter = nullptr; // held by the history
    std::vector<std::string> _animFileList;
    int _animIndex = 0;
    bool _isAnimating = false;
    double _inputBlockedUntil = 0;

    static std::vector<std::string> animFileList(const PrinceTraningAnimLayerParameter& parameter);
};
