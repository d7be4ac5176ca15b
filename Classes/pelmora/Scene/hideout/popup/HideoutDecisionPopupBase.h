#pragma once
// What the hideout's yes-or-no popups share: "pressedDecision:" and "pressedCancel:" (the
// back key and a touch outside the frame cancel too), their sounds, the decided flag, and
// the close that leaves the parent before the owner's callback runs.
#include <functional>

#include "Classes/pelmora/parts/common/AbstractPopupBase.h"

namespace testsupport {
struct TestAccess;
}

class HideoutDecisionPopupBase : public AbstractPopupBase {
public:
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void pressedDecision(engine::Ref* sender, unsigned int event);
    void pressedCancel(engine::Ref* sender, unsigned int event);
    void onKeyBackClicked(engine::Event* event) override;
    void onTouchedOutOfFrame() override;
    void onCompletedOpen() override {}
    void onCompletedClose() override;

protected:
    static constexpr int kZOrder = 2147483642;

    // For a popup whose layout has only the OK button: "pressedDecision:" alone is bound.
    engine::SEL_CCControlHandler resolveDecisionOnly(engine::Ref* target, const char* name);
    // Before the close; the default only records the decision.
    virtual void decided() {}
    virtual const char* cancelSound() const { return "11002"; }
    // The callback to run once the popup has left its parent (may be empty); the popup
    // clears what it kept.
    virtual std::function<void()> takeCloseCallback() = 0;

    bool _isDecided = false;

private:
    friend struct testsupport::TestAccess;
};
