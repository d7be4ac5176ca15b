#pragma once
// A yes-or-no popup of the hideout whose owner hands it one callback for the decision and
// one for the cancel (clothes select, give dream, get dream); the close runs the one chosen.
#include <functional>

#include "Classes/pelmora/Scene/hideout/popup/HideoutDecisionPopupBase.h"

class HideoutChoicePopupBase : public HideoutDecisionPopupBase {
public:
    std::function<void()> _decisionCallback;
    std::function<void()> _cancelCallback;

protected:
    std::function<void()> takeCloseCallback() override {
        std::function<void()> callback =
            _isDecided ? std::move(_decisionCallback) : std::move(_cancelCallback);
        _decisionCallback = nullptr;
        _cancelCallback = nullptr;
        return callback;
    }
};
