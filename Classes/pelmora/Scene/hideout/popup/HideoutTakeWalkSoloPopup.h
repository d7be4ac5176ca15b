#pragma once
// The prince sleeps: go for the walk alone?
#include <functional>

#include "Classes/pelmora/Scene/hideout/popup/HideoutDecisionPopupBase.h"

class HideoutTakeWalkSoloPopup : public HideoutDecisionPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/hideout/popup/HideoutTakeWalkSoloPopup";
    static HideoutTakeWalkSoloPopup* create();
    static HideoutTakeWalkSoloPopup* createFromCcb();
    const char* getTypeName() const override { return "HideoutTakeWalkSoloPopup"; }

    std::function<void()> _decisionCallback;
    std::function<void()> _cancelCallback;

protected:
    std::function<void()> takeCloseCallback() override;
};
