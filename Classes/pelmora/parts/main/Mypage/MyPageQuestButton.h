/*
 * Gives the home screen a quest button whose two presses, quest and prince story, go to callbacks,
 * and reports where both can be touched in world or icon terms.
 */
#pragma once
// A quest button with the prince-story icon beside it.
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"

namespace engine {
class ParticleSystem;
}
class PrinceStoryIcon;

class MyPageQuestButton : public PartsBase {
public:
    static MyPageQuestButton* create();
    const char* getTypeName() const override { return "MyPageQuestButton"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onEnter() override;

    void setupData() {}
    // Kept in this part, so unlike the prince-story callback it can be set before the layout is
    // read.
    void setCallbackPressedQuestBtn(std::function<void()> callback) { m_pressedQuest = std::move(callback); }
    void pressedQuest(engine::Ref* sender, unsigned int event);
    void setCallbackPressedPrinceStoryBtn(std::function<void()> callback);
    engine::Rect getPrinceStoryRect();
    // "_questButton" in world space; empty without it.
    engine::Rect getButtonRect();

private:
    std::function<void()> m_pressedQuest;
    // Both references stay null until the layout supplies the members, and the methods that use
    // them test for that.
    engine::RefPtr<engine::ParticleSystem> m_particle;
    engine::RefPtr<PrinceStoryIcon> m_princeStory;
};
