#pragma once
// What the two "make him the hideout prince" confirmations share: the decision runs the
// opener's callback once the popup has left the screen; a cancel runs nothing.
#include <functional>

#include "Classes/pelmora/Scene/hideout/popup/HideoutDecisionPopupBase.h"

class HideoutPrinceChoicePopupBase : public HideoutDecisionPopupBase {
public:
    std::function<void()> _decisionCallback;

protected:
    std::function<void()> takeCloseCallback() override {
        auto callback = std::move(_decisionCallback);
        _decisionCallback = nullptr;
        return _isDecided ? callback : nullptr;
    }
};
