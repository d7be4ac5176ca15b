#pragma once
// What the opening and target nodes of the event bonuses share: the background "imgBk",
// the skip button "onClickedSkip:" (which leaves the whole login bonus, once) and the end
// function that shows the screen's next node.
#include <functional>

#include "Classes/pelmora/parts/logInBonus/LogInBonusBaseNode.h"

class LogInBonusOpeningBase : public LogInBonusBaseNode {
public:
    void onEnter() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void setSkipCallback(std::function<void()> callback) override { _skipCallback = std::move(callback); }
    void setEndAnimationCallback(std::function<void()> callback) override {
        _endCallback = std::move(callback);
    }

    void onClickedSkip(engine::Ref* sender, unsigned int event);
    bool isSkipped() const { return _skipped; }

protected:
    void runEnd() {
        if (_endCallback) _endCallback();
    }

    std::function<void()> _skipCallback;
    std::function<void()> _endCallback;
    bool _skipped = false;
};
