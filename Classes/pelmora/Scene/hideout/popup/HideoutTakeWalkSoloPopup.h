#pragma once
// The prince sleeps: go for the walk alone?
#include <functional>

#include "Classes/pelmora/Scene/hideout/popup/HideoutNoticePopupBase.h"

class HideoutTakeWalkSoloPopup : public HideoutNoticePopupBase<HideoutTakeWalkSoloPopup> {
public:
    static constexpr const char* kLayout = "ccbi/parts/hideout/popup/HideoutTakeWalkSoloPopup";
    static HideoutTakeWalkSoloPopup* create();
    static HideoutTakeWalkSoloPopup* createFromCcb();
    const char* getTypeName() const override { return "HideoutTakeWalkSoloPopup"; }

private:
    friend HideoutNoticePopupBase;
    // The decision's callback when it was decided, else the cancel's; both are let go.
    std::function<void()> takeCloseCallback();

    bool _isDecided = false;

public:
    std::function<void()> _decisionCallback;
    std::function<void()> _cancelCallback;
};
