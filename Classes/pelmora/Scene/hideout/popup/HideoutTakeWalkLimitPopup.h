#pragma once
// No walk can be played now; both buttons only close it.
#include <functional>

#include "Classes/pelmora/Scene/hideout/popup/HideoutNoticePopupBase.h"

class HideoutTakeWalkLimitPopup : public HideoutNoticePopupBase<HideoutTakeWalkLimitPopup> {
public:
    static constexpr const char* kLayout = "ccbi/parts/hideout/popup/HideoutTakeWalkLimitPopup";
    static constexpr const char* kCancelSound = "11001";
    static HideoutTakeWalkLimitPopup* create();
    static HideoutTakeWalkLimitPopup* createFromCcb();
    const char* getTypeName() const override { return "HideoutTakeWalkLimitPopup"; }

    // Whichever way it closes.
    std::function<void()> callbackOnClose;
};
