#pragma once
// What the score mode's celebration screens (high score, rank-up, title-up) share: one
// sub-layout whose "Default Timeline" plays with the layer as its delegate, buttons bound
// to btnEvent that act only on a press while the lock is clear, the back key as "btn_back",
// and the princes to show preloaded before the screen appears.
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class ScoreModeCelebrationLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    explicit ScoreModeCelebrationLayer(const char* animMember) : _animMember(animMember) {}

    virtual void btnEvent(engine::Ref* sender, unsigned int event);

    void buildViews() override {}
    void startPreloadResource() override;
    bool isFinishedPreloadResource() override;
    void onEnterTransitionDidFinish() override;
    void keyBackClicked(engine::Event* event) override;
    // The celebrations only lead on: when the next one cannot be built, the mode's top.
    int sceneAfterDroppedChange() const override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    // The prince of a ranking row: its style when it has one, else its leader card.
    static std::int64_t princeOf(const engine::ValueMap& row);

protected:
    // A press that passed the checks, after its sound.
    virtual void pressed(const std::string& name) = 0;
    // The princes to preload.
    virtual std::vector<std::int64_t> princesToShow() { return {}; }
    // The sub-layout that celebrates.
    PartsBase* anim() const { return getObjectAs<PartsBase>(_animMember); }
    // A change of scene at once, made once: a second one while the first is under way is dropped.
    void changeOnce(int sceneType);

    const char* _animMember;
};
