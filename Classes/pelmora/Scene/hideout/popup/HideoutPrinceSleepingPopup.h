#pragma once
// The prince cannot be changed while he sleeps or his good morning is due; the message is
// the layout's own and both buttons only close it.
#include <functional>

#include "Classes/pelmora/Scene/hideout/popup/HideoutNoticePopupBase.h"

class HideoutPrinceSleepingPopup : public HideoutNoticePopupBase<HideoutPrinceSleepingPopup> {
public:
    static constexpr const char* kLayout = "ccbi/parts/hideout/popup/HideoutPrinceSleepingPopup";
    static HideoutPrinceSleepingPopup* create();
    static HideoutPrinceSleepingPopup* createFromCcb();
    const char* getTypeName() const override { return "HideoutPrinceSleepingPopup"; }
};
