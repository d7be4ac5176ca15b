#pragma once
// No walk can be played now; both buttons only close it.
#include <functional>

#include "Classes/pelmora/Scene/hideout/popup/HideoutDecisionPopupBase.h"

class HideoutTakeWalkLimitPopup : public HideoutDecisionPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/hideout/popup/HideoutTakeWalkLimitPopup";
    static HideoutTakeWalkLimitPopup* create();
    static HideoutTakeWalkLimitPopup* createFromCcb();
    const char* getTypeName() const override { return "HideoutTakeWalkLimitPopup"; }

    // Whichever way it closes.
    std::function<void()> callbackOnClose;

protected:
    const char* cancelSound() const override { return "11001"; }
    std::function<void()> takeCloseCallback() override;
};
